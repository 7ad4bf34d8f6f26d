/*
 * Holds what the cards of a commission's records share: the commission's row kept beside the
 * card's own, the ways of closing, and the steps before a print or a Word document. A derived card
 * calls abrirEncargo in its constructor and stops there if it answers false. Word output goes
 * through ajustesWord for the settings and then guardarWord, which applies them and saves.
 */
#include "forms/documents/ficha_sobre_encargo.h"

#include "clases/pantallas/salida.h"
#include "clases/registro.h"

#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/output/personalizacion.h"

#include <QFileInfo>

namespace tavorix {

FichaSobreEncargo::FichaSobreEncargo(Contexto& app, const Table& tabla, const AperturaEncargo& preparada,
                                     Clave clave)
    : FormPlantilla(app, tabla, preparada.apertura, std::move(clave)),
      encargo_(preparada.encargo),
      encargoCursor_(app.db, encargos),
      unico_(preparada.unico)
{
    // A paper is saved as its view names it: another workstation's change to those columns is a conflict.
    using Papel = std::pair<const Table*, const View*>;
    // The tables are compared by address, so `tabla` has to be the global object itself. A table
    // outside this list keeps the cursor's usual way of identifying rows.
    for (const auto& [suya, vista] :
         {Papel{&documen, &vrdocumentos}, Papel{&certific, &vrcertificados}, Papel{&estudio, &vrestudios},
          Papel{&final_ob, &vrfinalobra}, Papel{&presenta, &vrpresentacion}})
        if (&tabla == suya)
            cursor().identifyRowsBy(*vista);
}

bool FichaSobreEncargo::abrirEncargo(const AperturaEncargo& preparada)
{
    if (!preparada.abrir || cerradoAlAbrir()) {
        cerrarAlAbrir();
        return false;
    }
    encargoCursor_.load(where(encargos.codigo, encargo_));
    return true;
}

bool FichaSobreEncargo::aceptarCerrando()
{
    // The flag is up only while the save runs and comes down even if it fails, so that a later
    // ordinary save is not taken for a closing one. puedeCerrar() does the same.
    cerrando_ = true;
    const bool guardado = aceptar();
    cerrando_ = false;
    return guardado;
}

bool FichaSobreEncargo::puedeCerrar()
{
    cerrando_ = true;
    const bool cierra = FormPlantilla::puedeCerrar();
    cerrando_ = false;
    return cierra;
}

void FichaSobreEncargo::alAceptar(std::function<void()> accion)
{
    // The button's earlier connections to this card go first; otherwise one click would run both
    // the old action and the new one.
    boton("Cmdaceptar1")->disconnect(this);
    connect(boton("Cmdaceptar1"), &QPushButton::clicked, this, std::move(accion));
}

void FichaSobreEncargo::alSalir(const FieldBase& campo)
{
    boton("Cmdsalir1")->disconnect(this);
    // The field is captured by reference and read at the click, so it must outlive the card, as a
    // column of a global table does.
    connect(boton("Cmdsalir1"), &QPushButton::clicked, this, [this, &campo] {
        setResultado(fila().value(campo).toText());
        terminar();
    });
}

QString FichaSobreEncargo::trasEliminar(const QString& borrada)
{
    // The commission's one record was all the card's view held: there is no record beside it to answer, and
    // the next one in the table belongs to another commission.
    if (unico_)
        return QString(borrada.size(), ' ');
    return encargoAlEliminar_ ? fila().value(*encargoAlEliminar_).toText()
                              : FormPlantilla::trasEliminar(borrada);
}

FichaSobreEncargo::Cambios FichaSobreEncargo::guardarOSoltarCambios()
{
    if (!editable() || !cursor().isModified())
        return Cambios::Guardados;
    // A refused save is told apart from dropped changes, because only the first must stop the
    // caller's print.
    if (app.dialogos.preguntar("Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                               "Registro en edición"))
        return validar() ? Cambios::Guardados : Cambios::Rechazados;
    cancelar(true);
    return Cambios::Soltados;
}

std::vector<Firmante> FichaSobreEncargo::firmantes() const
{
    std::vector<Firmante> lista;
    for (const Record& m : app.db.select(vrencargo_apas_datos, {encargo_}))
        lista.push_back(
            {m[enc_apas.col_nombre], static_cast<int>(m[enc_apas.colegiado]), m.value(u"titulacion").toText()});
    return lista;
}

std::optional<PersonalizacionDocumento> FichaSobreEncargo::ajustesWord(const PeticionDocumento& peticion)
{
    app.dialogos.nota("Abriendo sesión de Word de Microsoft Office...");
    // A failed copy is shown, but the settings dialog opens all the same.
    if (const Status copiada = rehacerCopiaDeTrabajo(app, "DOC/infoW97.doc", "DOC/informe.doc"); !copiada)
        app.dialogos.error(copiada.error().message, "Error");
    return app.registro.abrir(app, pantallas::configword, peticion);
}

void FichaSobreEncargo::guardarWord(wordproc::Document& doc, const PersonalizacionDocumento& ajustes)
{
    doc.setFont(ajustes.fuente, ajustes.puntos());
    doc.pageNumbers = ajustes.numeracion();
    if (ajustes.logo) {
        // The logo is a bare file name of the pictures folder: a path typed into the commission stays out.
        QString nombre = QFileInfo(encargoCursor_.current()[encargos.logotipo].trimmed()).fileName();
        if (nombre.isEmpty())
            nombre = QFileInfo(app.ajustes._logo.trimmed()).fileName();
        // With no logo named by the commission or the settings, or no such file in the folder, the
        // document is saved without one.
        const QString archivo = nombre.isEmpty() ? QString() : app.carpetas.ruta("BMPS/" + nombre);
        if (!archivo.isEmpty() && QFileInfo::exists(archivo))
            ponerLogotipo(doc, archivo);
    }
    const Status guardado = guardarDocumento(app, doc, ajustes);
    if (!guardado)
        app.dialogos.error(guardado.error().message, "Error");
}

} // namespace tavorix
