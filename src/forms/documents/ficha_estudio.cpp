#include "forms/documents/ficha_estudio.h"
#include "forms/documents/paginas_estudio.h"

#include "clases/controles/cajas.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/documentos/certificado_word.h"
#include "prgs/documentos/estudio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/textos.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace tavorix {

const UnicoDeEncargo& FichaEstudio::clase()
{
    static const UnicoDeEncargo estudios{
        estudio, estudio.cod_expte,
        "ADVERTENCIA\nYa existe Estudio y Análisis de Proyecto para el encargo seleccionado: ",
        "Nuevo Estudio y Análisis de Proyecto"};
    return estudios;
}

FichaEstudio::FichaEstudio(Contexto& app, const Apertura& apertura)
    : FichaEstudio(app, prepararUnico(app, apertura, clase()))
{}

FichaEstudio::FichaEstudio(Contexto& app, const AperturaEncargo& preparada)
    : FichaSobreEncargo(app, estudio, preparada,
                        {.lista = "VRESTUDIOS", .campo = &estudio.cod_expte, .vacioSiFalta = true}),
      datos_(new PaginasEncargo(app, {"vrencargo_clie", "vrencargo_apas_datos"}, this))
{
    setObjectName("FormEstudios");
    setAyuda("Estudio y Análisis de Proyecto");
    if (!abrirEncargo(preparada))
        return;
    datos_->cargar(encargo_);
    const Record& e = encargoCursor_.current();
    if (editable())
        ponerDefectos();
    const QString titulo = e[encargos.titulo].trimmed();
    setWindowTitle(titulo.isEmpty() ? "Estudio y Análisis de Proyecto  [Nuevo]"
                                    : "Estudio y Análisis de Proyecto: " + titulo);

    // The title of the works runs to 125 characters: its box takes the width of the page, over two lines.
    const auto tituloObra = [this] {
        auto* caja = new CajaRenglones(estudio.denomina.width());
        caja->setFixedWidth(caja->fontMetrics().averageCharWidth() * 80);
        return enlazar("Denominación de la obra   (Título del Encargo)", estudio.denomina, caja);
    };
    // The findings and proposals are sentences, wider than the name of an "Otros".
    const auto textoDe = [this](const EntradaEstudio& entrada) {
        const FieldBase& texto = *estudio.field(QString::fromLatin1(entrada.texto));
        return texto.width() > 25 ? enlazar({}, texto, new CajaRenglones(texto.width())) : campo({}, texto);
    };
    const std::vector<QString>& nombres = paginasEstudio();
    for (int n = 1; n <= static_cast<int>(nombres.size()); ++n) {
        Form form{};
        if (n == 1)
            form.lineas.push_back(
                Row{lista("Tipo de Estudio", estudio.tipo, {{"1", "Detallado"}, {"2", "Simplificado"}})});
        QString seccion;
        for (const EntradaEstudio& entrada : entradasEstudio()) {
            if (entrada.pagina != n)
                continue;
            if (QString::fromUtf8(entrada.seccion) != seccion) {
                seccion = QString::fromUtf8(entrada.seccion);
                if (!seccion.isEmpty()) {
                    auto* titulo = new QLabel(seccion);
                    titulo->setStyleSheet("font-weight: bold");
                    form.lineas.push_back(titulo);
                }
            }
            const FieldBase& c = *estudio.field(QString::fromLatin1(entrada.campo));
            // The instruction in force is proposed on every entry, selected, so that what the user types
            // replaces it.
            auto instruccion = [this, &c, &entrada] {
                auto* caja = new CajaTexto(c.width());
                return enlazar(QString::fromUtf8(entrada.etiqueta), c, caja, {[this, caja] {
                                   if (!editable())
                                       return;
                                   if (this->fila()[estudio.pro_est_in] != "EHE-98") {
                                       this->fila().set(estudio.pro_est_in, "EHE-98");
                                       refrescar();
                                   }
                                   seleccionarAlEntrar(caja);
                               }});
            };
            Row fila{&c == &estudio.pro_est_in ? instruccion() : campo(QString::fromUtf8(entrada.etiqueta), c)};
            // The widths of the street and the pavement and the count of moulds take no sign, as their forms
            // have none.
            if (auto* numero = dynamic_cast<CajaNumero*>(fila.campos.front().control))
                numero->setSinSigno(true);
            // The checks to make on the work already done go in the box under their tick box.
            if (entrada.texto && n == 1) {
                form.lineas.push_back(fila);
                fila = Row{textoDe(entrada)};
            } else if (entrada.texto)
                fila.campos.push_back(textoDe(entrada));
            // The long lists of tick boxes go three to a line, so the page fits a small screen.
            Row* anterior = form.lineas.empty() ? nullptr : std::get_if<Row>(&form.lineas.back());
            if (n == 5 && !entrada.texto && c.type() == Value::Type::Logical && anterior &&
                anterior->campos.size() < 3 && anterior->campos.front().etiqueta.isEmpty())
                anterior->campos.push_back(fila.campos.front());
            else
                form.lineas.push_back(fila);
        }
        if (n == 1)
            form.lineas.push_back(Row{tituloObra()});
        if (n == 6) {
            Campo constructor = campo(" CONSTRUCTOR DE LA OBRA ", estudio.construc);
            QToolButton* elegir =
                botonDeCampo("cmdconstructor", "edit-find", "Seleccionar Constructor", [this] {
                    const QString codigo = this->app.registro.abrir(
                        this->app, pantallas::buscarC, {.opcion = "CONTRATA", .tabla = "VRContratasLista"});
                    const Records filas = this->app.db.select(contrata, where(contrata.codigo, codigo));
                    if (codigo.trimmed().isEmpty() || filas.empty())
                        return;
                    fila().set(estudio.construc,
                               filas.front()[contrata.c_nombre].left(estudio.construc.width()));
                    refrescar();
                });
            form.lineas.insert(form.lineas.begin(),
                               Row{{constructor.etiqueta, junto(constructor.control, elegir)}});
        }
        if (n == 7)
            form.lineas.push_back(Row{memo("Observaciones", estudio.observacio)});
        pagina(nombres[n - 1], form);
    }
    pagina("Estudio simplificado",
           Form{
               Row{lista("Tipo de Estudio", estudio.tipo, {{"1", "Detallado"}, {"2", "Simplificado"}})},
               Row{tituloObra()},
               Row{campo("Fecha estudio", estudio.fecha)},
               Row{memo("Observaciones", estudio.observacio)},
           });
    paginaSimplificada_ = paginas()->count() - 1;
    pagina("Datos del Encargo", Form{datos_});

    // The study is the commission's: its key is the commission's code.
    ocultarCodigo();
    alAceptar([this] { aceptarCerrando(); });
    alSalir(estudio.cod_expte);
    if (accion() != Accion::Borrar) {
        alImprimir([this] { imprimirEstudio(); });
        alConvertirWord([this] { convertirWord(); });
    }
    // A reader prints too.
    for (const char* nombre : {"Cmdimprimir1", "Cmdword1"})
        conservarAlLeer(boton(nombre));
    mostrarValidar();
}

void FichaEstudio::ponerDefectos()
{
    const Record& e = encargoCursor_.current();
    const auto poner = [this](const FieldBase& campo, const Value& valor) {
        if (fila().value(campo).isBlank())
            fila().setValue(campo, valor);
    };
    poner(estudio.cod_expte, encargo_);
    poner(estudio.denomina, e.value(encargos.titulo));
    poner(estudio.construc, e.value(encargos.construc));
    if (fila()[estudio.tipo] == 0)
        fila().set(estudio.tipo, 1);
    if (!fila()[estudio.enc_antes] && !fila()[estudio.enc_post])
        fila().set(estudio.enc_antes, true);
    // A new study waits for the user's date: the table's today is nobody's choice.
    if (fila().isNew())
        fila().setValue(estudio.fecha, Value(Date()));
}

void FichaEstudio::prepararNuevo()
{
    // The blank study that takes the place of one whose entries the user declined to keep is the
    // commission's too.
    ponerDefectos();
}

void FichaEstudio::mostrarTipo()
{
    const bool simplificado = fila()[estudio.tipo] == 2;
    // Read before the pages change: hiding the page shown moves the tabs on to the commission's data.
    const bool desdeSimplificado = paginas()->currentIndex() == paginaSimplificada_;
    for (int i = 0; i < paginaSimplificada_; ++i)
        paginas()->setTabVisible(i, !simplificado);
    paginas()->setTabVisible(paginaSimplificada_, simplificado);
    if (simplificado)
        paginas()->setCurrentIndex(paginaSimplificada_);
    else if (desdeSimplificado)
        paginas()->setCurrentIndex(0);
}

void FichaEstudio::alMostrar()
{
    FormPlantilla::alMostrar();
    mostrarTipo();
    dependencias();
}

void FichaEstudio::alRefrescar()
{
    // However the row came to be on show, typed or taken back, its type decides the pages and its ticks the
    // boxes they enable.
    if (paginaSimplificada_ > 0 && paginas()->isTabVisible(paginaSimplificada_) != (fila()[estudio.tipo] == 2))
        mostrarTipo();
    dependencias();
}

void FichaEstudio::dependencias()
{
    if (!editable())
        return;
    for (const EntradaEstudio& entrada : entradasEstudio())
        if (entrada.texto)
            for (QWidget* caja : findChildren<QWidget*>(QString::fromLatin1(entrada.texto)))
                caja->setEnabled(fila().value(QString::fromLatin1(entrada.campo)).toLogical());
    for (QWidget* caja : findChildren<QWidget*>("ed_n_prob"))
        caja->setEnabled(fila()[estudio.ed_probeta]);
}

void FichaEstudio::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    Record& f = fila();
    const auto vaciar = [&](const FieldBase& texto) { f.setValue(texto, Value(QString())); };
    if (&campo == &estudio.enc_antes) {
        f.set(estudio.enc_post, false);
        vaciar(estudio.enc_postt);
    } else if (&campo == &estudio.enc_post)
        f.set(estudio.enc_antes, !f[estudio.enc_post]);
    // An unticked finding loses its text; a service that is there needs no proposal.
    for (const auto& [caja, texto] : {std::pair{&estudio.sol_varia, &estudio.sol_variat},
                                      std::pair{&estudio.sol_nocomp, &estudio.sol_nomoti},
                                      std::pair{&estudio.sol_servid, &estudio.sol_ser_me}})
        if (&campo == caja && !f[*caja])
            vaciar(*texto);
    for (const auto& [si, no, propuesta] :
         {std::tuple{&estudio.ser_aguasi, &estudio.ser_aguano, &estudio.ser_agua_p},
          std::tuple{&estudio.ser_elecsi, &estudio.ser_elecno, &estudio.ser_elect_p},
          std::tuple{&estudio.ser_accesi, &estudio.ser_acceno, &estudio.ser_acce_p}}) {
        if (&campo == si) {
            vaciar(*propuesta);
            f.set(*no, false);
        } else if (&campo == no)
            f.set(*si, false);
    }
    if (campo.type() == Value::Type::Logical) {
        refrescar();
        dependencias();
    }
    if (&campo == &estudio.tipo) {
        refrescar();
        mostrarTipo();
        dependencias();
    }
}

bool FichaEstudio::reglas()
{
    cambiarTitulo_ = false;
    if (cerrando_ && fila()[estudio.denomina].trimmed() != encargoCursor_.current()[encargos.titulo].trimmed())
        cambiarTitulo_ = app.dialogos.preguntar(
            "El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título del Encargo?",
            "Título del encargo modificado");
    return true;
}

void FichaEstudio::escribir()
{
    // The study and its commission's flag are stored together; the builder and title only when it closes. The
    // builder is the study's on every closing save, over whatever the commission has come to hold meanwhile.
    if (!encargoCursor_.isEmpty()) {
        Record& e = encargoCursor_.current();
        e.rewrite(encargos.estudio, true);
        if (cerrando_)
            e.rewrite(encargos.construc, fila()[estudio.construc]);
        if (cambiarTitulo_)
            e.set(encargos.titulo, fila()[estudio.denomina]);
        encargoCursor_.write();
    }
    cursor().write();
}

void FichaEstudio::alGuardar()
{
    // A title confirmed on the way out is the current commission's new title, in the main window's caption too.
    if (cambiarTitulo_ && app.encargo.codigo == encargo_)
        ajustes::renombrarActual(app, {encargo_, encargoCursor_.current()[encargos.titulo]});
}

void FichaEstudio::imprimirEstudio()
{
    if (encargo_.trimmed().isEmpty()) {
        app.dialogos.error("No es posible imprimir un Estudio y Análisis de Proyecto de Encargo inexistente",
                           "Imprimir Estudio y Análisis de Proyecto");
        return;
    }
    // A save refused here does not stop the print: the study as stored is printed, and what was typed stays on
    // the card.
    static_cast<void>(guardarOSoltarCambios());
    if (fila().isNew() || fila()[estudio.cod_expte].trimmed().isEmpty()) {
        app.dialogos.aviso("No se ha redactado el ESTUDIO correspondiente",
                           "Imprimir ESTUDIO Y ANALISIS DE PROYECTO");
        return;
    }
    const int tipo = fila()[estudio.tipo];
    if (tipo != 1 && tipo != 2)
        return;
    PeticionImpresion peticion;
    peticion.archivo = tipo == 1 ? "i_estudd" : "i_estuds";
    peticion.logoyes = true;
    peticion.campo = "cod_expte";
    peticion.condcampo = encargo_;
    peticion.titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO", "EJEMPLAR PARA EL CLIENTE"};
    peticion.nopciones = 2;
    peticion.etiqueta = "Estudio y Análisis de Proyecto";
    peticion.pctiposalida = "11100010";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

void FichaEstudio::convertirWord()
{
    const int tipo = fila()[estudio.tipo];
    if (tipo != 1 && tipo != 2)
        return;
    const Record& e = encargoCursor_.current();
    CabeceraEstudio datos;
    datos.firmantes = firmantes();
    for (const Record& c : app.db.select(vrencargo_clie, {encargo_}))
        datos.promotores << c.value(u"p_nombre").toText().trimmed();
    for (const Record& a : app.db.select(vrencargo_proy, {encargo_}))
        datos.autores << a.value(u"nombre").toText().trimmed();
    for (const Record& d : app.db.select(vrencargo_dire, {encargo_}))
        datos.directores << d.value(u"nombre").toText().trimmed();
    datos.emplazamiento = e[encargos.emplazam].trimmed() + ' ' + e[encargos.e_num].trimmed();
    datos.localidad = e[encargos.e_muni].trimmed();
    datos.provincia = e[encargos.e_provi].trimmed();
    const Result<QString> pem = punteado(e.value(encargos.pem), 2, app.ajustes.numeros());
    datos.presupuesto =
        (pem ? *pem : e.value(encargos.pem).toText()) + ' ' + e[encargos.moneda].trimmed() + 's';
    datos.colegio = app.ajustes._nombrecol;
    datos.numeros = app.ajustes.numeros();
    wordproc::Document doc;
    PeticionDocumento peticion;
    peticion.alineacion = 4;
    peticion.incluirlogo = "N";
    peticion.docname = "Mi_Estudio [" + encargo_ + "]";
    peticion.pospagina = tipo == 2 ? 0 : 5;
    peticion.documento = &doc;
    const std::optional<PersonalizacionDocumento> ajustes = ajustesWord(peticion);
    if (!ajustes)
        return;
    escribirEstudio(doc, fila(), datos,
                    static_cast<wordproc::Alignment>(std::clamp(ajustes->alineacion, 0, 3)));
    guardarWord(doc, *ajustes);
}

} // namespace tavorix
