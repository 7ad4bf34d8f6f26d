// Copying an existing commission into a new one: its works and participants, without its files, amounts and
// documents.

#include "clases/pantallas/encargos.h"
#include "clases/registro.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/encargos/participantes.h"

#include <QTabWidget>
#include <QToolButton>

namespace tavorix {

void FichaEncargo::copiarEncargo()
{
    const QString codigo = fila()[encargos.codigo];
    // The list of commissions in pick mode stands on the current one and leaves it current.
    const QString elegido =
        app.registro.abrir(app, pantallas::buscarEnc, {.codigo = std::nullopt, .seleccion = true})
            .left(5)
            .trimmed();
    activateWindow();
    if (elegido.isEmpty() || elegido == codigo.trimmed())
        return;
    const std::optional<Record> origen = app.db.first(encargos, where(encargos.codigo, elegido));
    if (!origen)
        return;

    // The copy goes into the card's own row and lines, stored or not: a commission saved with Validar is
    // overwritten, and never gets a second row with its code.
    Record& e = fila();
    e.copyFrom(*origen);
    e.set(encargos.codigo, codigo);
    vaciarCopia(e, app.ajustes, app.hoy());
    if ((*origen)[encargos.colegio] != app.ajustes._ncolegio &&
        app.dialogos.preguntar("El encargo a replicar pertenece al Colegio de " + (*origen)[encargos.e_provi] +
                                   "\n¿Desea incorporarlo al Colegio actualmente seleccionado",
                               "Encargo perteneciente a otra demarcación Colegial", Icono::Aviso)) {
        e.set(encargos.colegio, app.ajustes._ncolegio);
        e.set(encargos.e_provi, app.ajustes._nombrecol);
        e.set(encargos.logotipo, app.ajustes._logo);
        for (const Text* sitio :
             {&encargos.cod_muni, &encargos.e_muni, &encargos.emplazam, &encargos.e_num, &encargos.e_dp})
            e.set(*sitio, "");
    }
    // The copy brings its amounts in its own currency: a later change of currency restates them from its rate.
    recordarCambio();
    // Its quota starts empty, with no rights taken off it yet.
    derechosRestados_ = 0;
    otraClase_.clear();
    for (Cursor* lineas : lineas_) {
        lineas->removeAll();
        Cursor copiadas(app.db, *lineas->view());
        copiadas.requery({elegido});
        for (const Record& linea : copiadas) {
            Record& nueva = lineas->append();
            nueva.copyFrom(app.db.newRecord(*lineas->table()));
            nueva.copyFrom(linea);
            nueva.setValue(nueva.columns().find(u"codigo"), codigo);
        }
        lineas->moveTo(0);
    }
    cargarSocios(colegiados_.isEmpty() ? QString() : colegiados_.at(0)[enc_apas.soc_id]);
    fijarAseguradoras();
    aplicarClase();
    aplicarColegio();
    refrescar();
    recargarRejillas();
    paginas()->setCurrentIndex(1);
    if (auto* copia = findChild<QToolButton*>("cmdCopia"))
        copia->setEnabled(false);
}

} // namespace tavorix
