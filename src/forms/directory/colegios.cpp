/*
 * Runs two registers: the provincial colleges, each with an optional document on its fees, and the
 * municipalities of the college named in the settings. Both derive some fields from others when a
 * box is left, so the stored codes and texts follow what the user typed without a second entry.
 * The document's path is chosen through a file dialog only while a row is being added or edited,
 * but the document can be viewed in any mode. Each register opens the printing screen with its own
 * report.
 */
#include "forms/directory/colegios.h"

#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/directory/cajas_directorio.h"
#include "platform/os/desktop.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/directory/costes.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

namespace tavorix {
namespace {

const QString tituloCostes = "Información sobre costes colegiales";

QString direccion(const Record& c)
{
    return c[colegios.domicilio].trimmed() + ", " + c[colegios.localidad].trimmed() + ", " +
           c[colegios.provincia].trimmed() + ", España";
}

// The report's condition gets the province as text with a leading zero: 5 becomes "05", 37 stays
// "37".
QString dosCifras(int numero)
{
    return QString::number(numero).rightJustified(2, '0');
}

} // namespace

ColegiosRegistro::ColegiosRegistro(Contexto& app, const SinDatos&)
    : FormTabla(app, colegios, {{"Código", "cod_provin", 6}, {"Provincia", "provincia", 15}},
                Filter().orderBy(colegios.cod_provin))
{
    setObjectName("Colegios");
    setWindowTitle("Colegios de Arquitectos Técnicos y otros Organismos afines");
    setAyuda("Colegios");

    QToolButton* carpeta =
        botonDeCampo("cmdcarpeta", "folder-open", "Selecionar carpeta", [this] { elegirDocumento(); });
    QToolButton* ver =
        botonDeCampo("cmdver", "document-preview", "Ver información", [this] { verDocumento(); });
    Campo costes = campo("Costes colegiales:", colegios.info_coste);

    pagina("Datos",
           Form{
               Row{campo("Código:", colegios.codigo), campo("Código Ciudad:", colegios.cod_provin),
                   campo("Código MUSAAT:", colegios.cod_musaat)},
               Row{campo("Colegio / Entidad:", colegios.provincia)},
               Row{campo("Domicilio:", colegios.domicilio), {{}, botonMapa(direccion, colegios.cod_postal)}},
               Row{campo("Localidad:", colegios.localidad), campo("Código Postal:", colegios.cod_postal)},
               Row{campo("Teléfono", colegios.telefono), campo("Fax", colegios.fax)},
               Row{email("E-Mail:", colegios.email), web("Página WEB:", colegios.web)},
               Row{{costes.etiqueta, junto(junto(costes.control, carpeta), ver)}},
               Row{{{}, botonCorreo(*this, colegios.email)}},
           });
    // What follows from a box is written each time it is left, changed or not, so that passing through a row
    // whose codes disagree puts it right.
    alSalir(colegios.codigo, [this] {
        // The text code becomes a number: "05" gives 5, and a text that is no number gives 0. The
        // list is sorted and shown by this number, so its box is redrawn at once.
        fila().set(colegios.cod_provin, fila()[colegios.codigo].toInt());
        control(colegios.cod_provin)->mostrar(fila().value(colegios.cod_provin));
    });
    // The name is kept twice in the row. The copy has no box on the page, so it is written here to
    // keep it in line.
    alSalir(colegios.provincia, [this] { fila().set(colegios.prov_text, fila()[colegios.provincia]); });
    soloCifras(control(colegios.codigo), 2);
    soloCifras(control(colegios.cod_postal), 5);
    soloCifras(control(colegios.telefono));
    soloCifras(control(colegios.fax));
    // Typing is blocked here; the path is set by elegirDocumento, which checks that the file
    // exists.
    if (auto* caja = qobject_cast<QLineEdit*>(control(colegios.info_coste)->widget()))
        caja->setReadOnly(true);
    // Inside the constructor, app names the parameter, which the lambda does not capture;
    // this->app reaches the member, which lives as long as the form.
    alImprimir([this] {
        this->app.registro.abrir(
            this->app, pantallas::imcopias,
            {.archivo = "l_coleg.FRX",
             .etiqueta = QString("Listado de Colegios Oficiales de Aparejadores y Arquitectos Técnicos")});
    });
}

void ColegiosRegistro::alCambiarModo()
{
    // The mail and web buttons act on a stored address, not on one being typed.
    for (auto* boton : findChildren<QToolButton*>())
        if (boton->objectName() == "cmdemail" || boton->objectName() == "cmdir" ||
            boton->objectName() == "cmdenviar")
            boton->setEnabled(!editable());
}

// Stores in the current row the path that the user chooses. It needs a row being added or edited:
// otherwise it says so and changes nothing. The search starts in the folder of the document
// already stored, or in the Costes folder when there is none.
void ColegiosRegistro::elegirDocumento()
{
    if (!editable()) {
        app.dialogos.mostrar(
            {"Seleccione una de las opciones AÑADIR o MODIFICAR registro", tituloCostes, Icono::Pregunta});
        return;
    }
    const QString actual = fila()[colegios.info_coste].trimmed();
    QString carpeta = actual.isEmpty() ? app.carpetas.ruta("Costes") : QFileInfo(actual).absolutePath();
    if (!QDir(carpeta).exists()) {
        if (app.dialogos.preguntar("La carpeta de costes [" + carpeta +
                                       "] no existe\n"
                                       "¿Permite que TAVORIX cree dicha carpeta?",
                                   "Carpeta inexistente", Icono::Aviso))
            QDir().mkpath(carpeta);
        // Tested again because the user may have refused the folder or its creation may have
        // failed; either way the search starts in the working folder.
        if (!QDir(carpeta).exists())
            carpeta = app.carpetas.trabajo;
    }
    const QString elegido =
        app.dialogos.elegirArchivo({.titulo = "Ver documento",
                                    .inicial = carpeta,
                                    .filtro = "Documentos PDF, XLS, DOC (*.pdf *.xls *.doc *.PDF *.XLS *.DOC)",
                                    .boton = "Seleccionar",
                                    .rotulo = "Seleccionar documento de costes de tramitación colegial:"});
    QString guardar = elegido;
    // A chosen name may point to no file: this is reported, and the field is left empty rather
    // than holding a dead path.
    if (!elegido.isEmpty() && !QFileInfo::exists(elegido)) {
        app.dialogos.mostrar({"Error: Archivo no encontrado", tituloCostes, Icono::Pregunta});
        guardar.clear();
    }
    fila().set(colegios.info_coste, guardar);
    // The path went to the record and not through its box, so the form must be redrawn to show it.
    refrescar();
}

void ColegiosRegistro::verDocumento()
{
    const QString documento = documentoDeCostes(app.carpetas, fila()[colegios.info_coste]);
    // isFile also turns down a path that names a folder.
    if (documento.isEmpty() || !QFileInfo(documento).isFile()) {
        app.dialogos.mostrar({"No exite el archivo a visualizar", tituloCostes, Icono::Pregunta});
        return;
    }
    if (const Status abierto = os::openWithDesktop(documento); !abierto)
        app.dialogos.error(abierto.error().message, tituloCostes);
}

// The filter takes its province from the settings while the form is being built, so the rows are
// those of the college that was current at opening.
MunicipiosRegistro::MunicipiosRegistro(Contexto& app, const SinDatos&)
    : FormTabla(app, munici, {{"Municipio", "municipio", 6}, {"Nombre", "nombre", 40}},
                where(munici.provincia, app.ajustes._ncolegio).orderBy(munici.nombre))
{
    setObjectName("Municipios");
    setWindowTitle("Municipios de " + app.ajustes._nombrecol);
    setAyuda("Municipios");
    pagina("Datos",
           Form{
               Group{" DATOS DEL MUNICIPO",
                     Form{
                         Row{campo("Número Municipio", munici.municipio),
                             enlazar("Código Municipio", munici.cod_muni, new CajaTexto(4),
                                     {{}, [this] { return completarCodigo(); }})},
                         Row{campo("Nombre Municipio", munici.nombre)},
                         Row{campo("Código Provincia", munici.provincia), campo("Código Postal", munici.cp)},
                         Row{campo("Distancia en Kms.", munici.km_distanc)},
                     }},
               Group{" TRATAMIENTO A AUTORIDADES E INSTITUCIONES",
                     Form{Row{campo("Alcalde", munici.autoridad), campo("Ayuntamiento", munici.institucio)}}},
           });
    // Each time the number's box is left, changed or not, the code follows, zero-filled to four digits.
    alSalir(munici.municipio, [this] {
        // Municipality 7 gives "0007", and the province is set again along with it.
        fila().set(munici.cod_muni, QString::number(fila()[munici.municipio]).rightJustified(4, '0'));
        fila().set(munici.provincia, this->app.ajustes._ncolegio);
        control(munici.cod_muni)->mostrar(fila().value(munici.cod_muni));
        control(munici.provincia)->mostrar(fila().value(munici.provincia));
    });
    soloCifras(control(munici.cp), 5);
    soloCifras(control(munici.cod_muni), 4);
    alImprimir([this] {
        this->app.registro.abrir(this->app, pantallas::imcopias,
                                 {.archivo = "l_munic.FRX",
                                  .campo = "Codigo",
                                  .condcampo = dosCifras(this->app.ajustes._ncolegio),
                                  .etiqueta = QString("Listado de Municipios")});
    });
}

// This bars typing only: alAgregar and the handler of the number's box still write the province
// from the settings.
bool MunicipiosRegistro::campoEditable(const FieldBase& campo) const
{
    // The province is the current college's, never typed: a row moved elsewhere would leave this register.
    return &campo != &munici.provincia && FormTabla::campoEditable(campo);
}

void MunicipiosRegistro::alAgregar(Record& fila)
{
    // A new municipality belongs to the current college's province.
    fila.set(munici.provincia, app.ajustes._ncolegio);
}

// Pads a code typed by hand: "12" becomes "0012". A blank code stays blank, and outside of adding
// or editing nothing is written. The result is always true, so the box can be left in either case.
bool MunicipiosRegistro::completarCodigo()
{
    if (const QString codigo = fila()[munici.cod_muni].trimmed(); editable() && !codigo.isEmpty()) {
        fila().set(munici.cod_muni, codigo.rightJustified(4, u'0'));
        control(munici.cod_muni)->mostrar(fila().value(munici.cod_muni));
    }
    return true;
}

} // namespace tavorix
