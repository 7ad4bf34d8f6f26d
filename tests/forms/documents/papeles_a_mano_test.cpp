// The cards of a commission's papers as the user drives them: where the keyboard goes, what a click on the tree
// asks and what a print keeps.
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class PapelesAMano : public ConPantallas {
protected:
    PapelesAMano()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    static QTreeWidget* arbol(QWidget& ficha) { return ficha.findChild<QTreeWidget*>("oleTree"); }

    static QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& texto)
    {
        for (QTreeWidgetItemIterator it(arbol); *it; ++it)
            if ((*it)->text(0) == texto)
                return *it;
        return nullptr;
    }

    static QLineEdit* linea(QWidget& ficha, const char* nombre)
    {
        QWidget* w = ficha.findChild<QWidget*>(nombre);
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }

    std::vector<PeticionImpresion> impresas;
};

// A document or sheet deleted with Eliminar hands back its commission, the last of the commission's as well as
// one that has a neighbour, and the row is gone.
TEST_F(PapelesAMano, EliminarHandsBackTheCommissionOfTheDeletedPaper)
{
    const struct {
        Ficha pantalla;
        const char* tabla;
        const char* codigo;
    } casos[] = {
        {pantallas::fichaDocumento, "documen", "00001"},
        {pantallas::fichaDocumento, "documen", "00002"},
        {pantallas::fichaHojaPresentacion, "presenta", "00001"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Borrar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "00002");
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_hoja = ?").arg(caso.tabla),
                                {QString(caso.codigo)}),
                  Value(0));
    }
}

} // namespace
} // namespace tavorix::test
