// A register emptied from its list page: what the list, the bar and the data page offer once the last row is
// gone.
#include "clases/form_tabla.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

/// Each screen with the one row of its table it shows, and how many rows it does not show: the municipalities
/// of another province than the college's, the postal codes of a province other than the first.
const struct {
    const char* pantalla;
    const char* tabla;
    const char* fila;
    int ajenas = 0;
} registros[] = {
    {"col_profesionales", "col_prof", "(codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Uno')"},
    {"colegios", "colegios", "(codigo, provincia, nombre_c) VALUES ('91', 'Uno', 'Uno')"},
    {"clientes", "clientes", "(codigo, p_nombre) VALUES ('00001', 'Uno')"},
    {"tecnicos", "tecnicos", "(codigo, nombre) VALUES ('00001', 'Uno')"},
    {"moneda", "moneda", "(codigo, moneda, abreviado, cambio) VALUES (91, 'Uno', 'A1', 2)"},
    {"bancos", "bancos", "(codigo, c_entidad) VALUES ('00001', 'Uno')"},
    {"concepto", "concepto", "(codigo, concepto) VALUES ('00001', 'Uno')"},
    {"municip", "munici", "(provincia, municipio, nombre) VALUES (37, 1, 'Uno'), (45, 5, 'Otra provincia')", 1},
    {"c_postal", "cpostal",
     "(provincia, cp, poblacion) SELECT coalesce((SELECT min(codigo) FROM cciudad), '01'), '37001', 'Uno' "
     "UNION ALL SELECT 'ZZ', '99999', 'Otra provincia'",
     1},
};

using ListaVaciada = ConPantallas;

/// Which of Top, Prev, Next, End, Add, Edit and Delete are enabled, as "1" and "0".
QString habilitados(FormTabla& tabla)
{
    QString estado;
    for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
        estado += tabla.boton(nombre)->isEnabled() ? '1' : '0';
    return estado;
}

void clicPagina(QTabWidget& paginas, int pagina)
{
    QTabBar* pestanas = paginas.tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina).center());
}

// The only row deleted from the list: the list holds no row and offers nothing, not even Eliminar, which asks
// nothing when clicked again; back on the data page nothing of the row gone is shown, and only Agregar is
// offered, which starts a new row.
TEST_F(ListaVaciada, TheOnlyRowDeletedFromTheListLeavesOnlyAgregarOnTheDataPage)
{
    for (const auto& caso : registros) {
        SCOPED_TRACE(caso.pantalla);
        app.db.execute(QString("DELETE FROM %1").arg(caso.tabla));
        app.db.execute(QString("INSERT INTO %1 %2").arg(caso.tabla, caso.fila));
        std::unique_ptr<Formulario> pantalla = registro.crearMuestra(app, caso.pantalla);
        auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
        ASSERT_TRUE(tabla);
        mostrarActiva(*tabla);
        ASSERT_EQ(tabla->cursor().size(), 1);
        auto* paginas = tabla->findChild<QTabWidget*>("Pageframe1");
        ASSERT_TRUE(paginas);
        int lista = -1;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->widget(i)->isAncestorOf(tabla->rejilla()))
                lista = i;
        ASSERT_GT(lista, 0);

        clicPagina(*paginas, lista);
        clicCelda(tabla->rejilla(), 0, 0);
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1").arg(caso.tabla)).toNumber().toInt(),
                  caso.ajenas)
            << "only the row shown is gone";
        EXPECT_EQ(tabla->rejilla()->model()->rowCount(), 0);
        EXPECT_EQ(habilitados(*tabla), "0000000") << "nothing left to delete";
        const std::size_t preguntas = guion.mensajes.size();
        clic(tabla->boton("cmdDelete"));
        EXPECT_EQ(guion.mensajes.size(), preguntas);

        clicPagina(*paginas, 0);
        EXPECT_EQ(habilitados(*tabla), "0000100");
        static const QRegularExpression nada("^[0.,]*$");
        QStringList mostrado;
        for (const QLineEdit* caja : paginas->widget(0)->findChildren<QLineEdit*>())
            if (!nada.match(caja->text().trimmed()).hasMatch())
                mostrado << caja->objectName() + "=" + caja->text().trimmed();
        EXPECT_EQ(mostrado, QStringList()) << "nothing of the row gone";
        clic(tabla->boton("cmdAdd"));
        EXPECT_TRUE(tabla->agregando());
        EXPECT_EQ(tabla->cursor().size(), 1);
        clic(tabla->boton("cmdEdit"));
        EXPECT_FALSE(tabla->editable());
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
