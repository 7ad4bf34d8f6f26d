#pragma once

#include "clases/controles/cajas.h"
#include "forms/documents/ficha_documento.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {

/// Documents of the current commission as the user makes them: the Documentos menu, a model clicked in the
/// tree, the page's boxes clicked into, typed over and left with Tab.
class DocumentosDelMenu : public ConVentana {
protected:
    DocumentosDelMenu()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    }

    /// "Nuevo Documento" from the menu and the model of that name clicked in the tree; the card, or null.
    FichaDocumento* nuevo(const QString& modelo)
    {
        elegirDelMenu("Documentos/Documentos/Nuevo Documento");
        auto* ficha = abierta<FichaDocumento>();
        if (!ficha)
            return nullptr;
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        const QList<QTreeWidgetItem*> nodos = arbol->findItems(modelo, Qt::MatchExactly | Qt::MatchRecursive);
        if (nodos.size() != 1)
            return nullptr;
        clicNodo(arbol, nodos.front());
        return ficha;
    }

    /// "Editar Documento actual" from the menu, on a commission with one document.
    FichaDocumento* editar()
    {
        elegirDelMenu("Documentos/Documentos/Editar Documento actual");
        return abierta<FichaDocumento>();
    }

    static QWidget* pagina(FichaDocumento* ficha) { return ficha->findChild<QTabWidget*>()->currentWidget(); }

    /// The box the user types into: a date box's text, or the line itself.
    static QLineEdit* caja(FichaDocumento* ficha, const char* nombre)
    {
        QWidget* w = pagina(ficha)->findChild<QWidget*>(nombre);
        if (auto* fecha = dynamic_cast<CajaFecha*>(w))
            return fecha->texto();
        return qobject_cast<QLineEdit*>(w);
    }

    /// Clicks into the box, types over what it holds and leaves it with Tab (a date box past its calendar).
    static void escribir(FichaDocumento* ficha, const char* nombre, const QString& texto)
    {
        QLineEdit* linea = caja(ficha, nombre);
        ASSERT_TRUE(linea) << nombre;
        QApplication::setActiveWindow(linea->window());
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        if (texto.isEmpty())
            pulsar(Qt::Key_Delete);
        else
            teclear(texto);
        pulsar(Qt::Key_Tab);
        if (dynamic_cast<CajaFecha*>(pagina(ficha)->findChild<QWidget*>(nombre)))
            pulsar(Qt::Key_Tab);
    }

    static QToolButton* boton(FichaDocumento* ficha, const char* nombre)
    {
        return pagina(ficha)->findChild<QToolButton*>(nombre);
    }
};

} // namespace tavorix::test
