/*
 * Writes, prints and exports the certificates and reports of one commission. Opening goes first
 * through prepararApertura(), which settles the commission and the record, and then through the
 * private constructor, which builds the pages around them. Two cursors are at work, the card's own
 * for the certificate and encargoCursor_ for its commission, and escribir() stores both. Printing
 * reads what is stored, so pending changes are settled first; the Word document is made from the
 * row in the card.
 */
#include "forms/documents/ficha_certificado.h"

#include "clases/controles/cajas.h"
#include "clases/controles/visible.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/documentos/certificado_word.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavorix {

// Built at the first call and shared from then on. The values are given by position, so they must
// keep the order of the members of RegistrosDeEncargo. unoPorCodigo is left out and stays false:
// each row counts as one certificate.
const RegistrosDeEncargo& FichaCertificado::clase()
{
    static const RegistrosDeEncargo certificados{
        certific,
        certific.cod_certif,
        vrhoja_certificado,
        "No hay Informes para el Encargo seleccionado",
        "Encargo sin Informes",
        "No hay Informes para el Encargo seleccionado\n¿Desea realizar un Informe o Certificado?",
        "ERROR\nNo se ha encontrado el Certificado y/o Informe solicitado",
        "ERROR\nNo se ha encontrado el Certificado y/o Informe solicitado",
        "Informe o Certificado no encontrado",
        {"vrHoja_Certificado",
         {{{"cod_certif", "Nº Orden"}, {"Fecha", "Fecha"}, {"asunto", "Asunto"}}},
         {},
         {},
         "Seleccionar Informe del Encargo actual"}};
    return certificados;
}

// The opening is prepared while the arguments are evaluated, so its questions and warnings come
// before the card exists, and the card already receives the final action and code.
FichaCertificado::FichaCertificado(Contexto& app, const Apertura& apertura)
    : FichaCertificado(app, prepararApertura(app, apertura, clase()))
{}

FichaCertificado::FichaCertificado(Contexto& app, const AperturaEncargo& preparada)
    : FichaSobreEncargo(app, certific, preparada,
                        {.lista = "VRCERTIFICADOSLISTA",
                         .campo = &certific.cod_certif,
                         .huecos = true,
                         .verSinCodigo = true}),
      datos_(new PaginasEncargo(app, {"vrencargo_clie", "vrencargo_apas_datos"}, this))
{
    setObjectName("FormCertificados");
    setAyuda("Certificados e Informes");
    // Without its commission the card gets no pages or buttons. All that follows relies on the
    // commission's row, from the title to the values of a new certificate.
    if (!abrirEncargo(preparada))
        return;
    datos_->cargar(encargo_);
    const Record& e = encargoCursor_.current();
    // Named in full: while the card is being built only its own version can run.
    if (accion() == Accion::Nuevo)
        FichaCertificado::prepararNuevo();
    const QString titulo = e[encargos.titulo].trimmed();
    setWindowTitle(titulo.isEmpty() ? "Informes y Certificados   [Nuevo]" : "Informes del Encargo: " + titulo);

    Campo asunto = campo("Asunto", certific.asunto);
    qobject_cast<QLineEdit*>(asunto.control)->setMaxLength(35);
    // The same 20 characters to which prepararNuevo() cuts the province it proposes here; change
    // both together.
    Campo localidad = campo("Localidad", certific.localidad);
    qobject_cast<QLineEdit*>(localidad.control)->setMaxLength(20);
    pagina("Certificado",
           Form{
               Row{lista("Tipo de Informe", certific.tipo, {{"1", "Certificado"}, {"2", "Informe"}}), asunto},
               Row{memo({}, certific.contenido)},
               // The purpose runs to 125 characters: a box of several lines shows it whole.
               Row{enlazar("a los efectos ...", certific.efecto, new CajaRenglones(certific.efecto.width()))},
               Row{localidad, campo("Fecha", certific.fecha)},
           });
    pagina("Datos del Encargo", Form{datos_});

    exigir(certific.asunto, "Asunto desconocido");
    exigir(certific.fecha, "Fecha desconocida");
    exigir(certific.localidad, "Localidad desconocida");

    auto* otros = nuevoBoton("cmdBuscar", "Otros", "edit-find");
    otros->setToolTip("Otros informes");
    otros->setStatusTip("Ver otros Informes");
    // With one certificate there is no other to go to, and a new one is not yet among those
    // counted.
    mostrarSi(otros, accion() != Accion::Nuevo && contarRegistros(app, clase(), encargo_) > 1);
    connect(otros, &QPushButton::clicked, this, &FichaCertificado::otrosCertificados);
    // The header is taken to be the first item of the outer layout, and the button goes in at
    // index 2 of it. If either layout is of another kind, the button stays where nuevoBoton() left
    // it.
    if (auto* marco = qobject_cast<QVBoxLayout*>(layout()))
        if (auto* cabecera = qobject_cast<QHBoxLayout*>(marco->itemAt(0)->layout()))
            cabecera->insertWidget(2, otros);

    alSalir(certific.cod_expte);
    // A card opened to delete offers neither the print nor the Word document.
    if (accion() != Accion::Borrar) {
        alImprimir([this] { imprimirCertificado(); });
        alConvertirWord([this] { convertirWord(); });
    }
    // Shown to a reader too: the print, the Word document and the other records of the commission.
    for (const char* nombre : {"Cmdimprimir1", "Cmdword1"})
        conservarAlLeer(boton(nombre));
    conservarAlLeer(otros);
    mostrarValidar();
}

// Reads the commission's row, so encargoCursor_ must be loaded before the call; the constructor
// does that through abrirEncargo().
void FichaCertificado::prepararNuevo()
{
    // Also the blank certificate that takes the place of one whose entries the user declined to keep.
    const Record& e = encargoCursor_.current();
    fila().set(certific.cod_prom, "*");
    // This ties the certificate to its commission. The print and the search for other certificates
    // filter by it as well as by code.
    fila().set(certific.cod_expte, encargo_);
    // Trimmed before it is cut, so leading spaces do not use up the 20 characters.
    fila().set(certific.localidad, e[encargos.e_provi].trimmed().left(20));
    fila().set(certific.fecha, app.hoy());
    fila().set(certific.tipo, 1);
}

// The word for the record in messages and print titles. Only type 2 is an "Informe"; any other
// value reads as "Certificado".
QString FichaCertificado::clase(const Record& fila) const
{
    return fila[certific.tipo] == 2 ? "Informe" : "Certificado";
}

void FichaCertificado::escribir()
{
    // The certificate and its commission's flag are stored together, on every save.
    cursor().write();
    // The certificate is already written at this point; without a commission row there is just no
    // flag to set.
    if (encargoCursor_.isEmpty())
        return;
    encargoCursor_.current().rewrite(encargos.certifica, true);
    encargoCursor_.write();
}

void FichaCertificado::imprimirCertificado()
{
    if (encargo_.trimmed().isEmpty()) {
        app.dialogos.error("No es posible imprimir un Informe o Certificado de Encargo inexistente",
                           "Informe o Certificado de Encargo");
        return;
    }
    // A card that cannot edit shows its stored row again before printing it. Changes the user would not keep
    // cancel the card: what is stored prints, and the card closes afterwards.
    if (!editable())
        cancelar(true);
    // There are three ways on. Rejected changes stop the print, dropped ones let the stored row
    // print and then close the card, and in the remaining case it prints and the card stays open.
    const Cambios cambios = guardarOSoltarCambios();
    if (cambios == Cambios::Rechazados)
        return;
    // Read only now, because settling the changes may have put another state of the row in the
    // card.
    const QString codigo = fila()[certific.cod_certif];
    const Filter guardado =
        where(certific.cod_certif, codigo).also(certific.cod_expte, fila()[certific.cod_expte]);
    // The table is asked, not the card: a certificate that was never stored has no row under this
    // code and commission, and the user is told so instead of getting an empty print.
    if (codigo.trimmed().isEmpty() || app.db.select(certific, guardado).empty())
        app.dialogos.aviso("No se ha redactado el Informe o Certificado correspondiente",
                           "Imprimir Informe o Certificado");
    else
        imprimirGuardado(codigo);
    if (cambios == Cambios::Soltados)
        cancelar();
}

// Expects a code already found in the table. The report is limited to that one certificate through
// campo and condcampo, and the three titles name the copies for the college, the member and the
// client.
void FichaCertificado::imprimirGuardado(const QString& codigo)
{
    PeticionImpresion peticion;
    peticion.archivo = "i_certif.FRX";
    peticion.logoyes = true;
    peticion.campo = "cod_certif";
    peticion.condcampo = codigo;
    peticion.titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO", "EJEMPLAR PARA EL CLIENTE"};
    peticion.pctiposalida = "11100010";
    peticion.etiqueta = clase(fila()) + ' ' + fila()[certific.asunto].trimmed();
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

void FichaCertificado::otrosCertificados()
{
    if (!completarEdicion())
        return;
    // Loading another certificate would replace the row in the card, so changes are settled first.
    // A yes must pass validar() or the card stays where it is; a no drops the changes but keeps
    // the card open.
    if (editable() && cursor().isModified()) {
        if (app.dialogos.preguntar("¿Desea grabar el " + clase(fila()) + " actual?", "Registro en edición")) {
            if (!validar())
                return;
        } else
            cancelar(true);
    }
    // The picker starts at the certificate now shown. Leaving it without a choice changes nothing.
    const QString codigo = elegirRegistro(app, clase(), encargo_, fila()[certific.cod_certif]);
    if (codigo.trimmed().isEmpty())
        return;
    // The commission's own certificate: an old practice's import may have left its code to another one's too.
    const Filter delEncargo = where(certific.cod_certif, codigo).also(certific.cod_expte, encargo_);
    // Looked up before the load, so that a code without a row here leaves the present certificate
    // in the card.
    if (app.db.select(certific, delEncargo).empty()) {
        app.dialogos.aviso("ERROR\nNo se ha encontrado el Informe solicitado", "Informe no encontrado");
        return;
    }
    cursor().load(delEncargo);
    refrescar();
}

void FichaCertificado::convertirWord()
{
    TextoCertificado texto;
    texto.firmantes = firmantes();
    texto.tipo = fila()[certific.tipo];
    texto.contenido = fila()[certific.contenido];
    texto.efecto = fila()[certific.efecto];
    texto.localidad = fila()[certific.localidad];
    texto.fecha = fila()[certific.fecha];
    texto.colegio = app.ajustes._nombrecol;

    wordproc::Document doc;
    PeticionDocumento peticion;
    peticion.alineacion = 4;
    peticion.incluirlogo = "S";
    peticion.docname = "Mi Certificado [" + encargo_ + "]";
    // The request points to a document local to this method, so the pointer must not be kept after
    // it ends. The document is still empty here; its text is written once the settings are known.
    peticion.documento = &doc;
    const std::optional<PersonalizacionDocumento> ajustes = ajustesWord(peticion);
    // No settings back means no document: nothing is written or saved.
    if (!ajustes)
        return;
    // The number is brought into 0 to 3 before the cast. The 4 that the request starts with would
    // become 3, and -1 would become 0.
    const wordproc::Alignment alineacion =
        static_cast<wordproc::Alignment>(std::clamp(ajustes->alineacion, 0, 3));
    escribirCertificado(doc, texto, alineacion);
    guardarWord(doc, *ajustes);
}

} // namespace tavorix
