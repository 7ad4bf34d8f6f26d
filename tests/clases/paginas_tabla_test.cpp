#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/facturas.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"
#include "support/prueba.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

/// The browse-and-edit screens with more pages than Datos and Lista, driven by their page tabs.
class PaginasDeTabla : public ConPantallas {
protected:
    FormTabla* abrirTabla(Pantalla<> pantalla)
    {
        formulario = abrir(pantalla);
        return dynamic_cast<FormTabla*>(formulario.get());
    }

    void pagina(FormTabla& tabla, const QString& titulo)
    {
        auto* paginas = tabla.findChild<QTabWidget*>();
        QTabBar* pestanas = paginas->tabBar();
        bool hallada = false;
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->tabText(n).remove('&').compare(titulo, Qt::CaseInsensitive) == 0) {
                QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(n).center());
                hallada = true;
            }
        ASSERT_TRUE(hallada) << titulo.toStdString();
        QApplication::processEvents();
    }

    /// Which of Top, Prev, Next, End, Add, Edit and Delete are enabled, as "1" and "0".
    static QString habilitados(FormTabla& tabla)
    {
        QString estado;
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
            estado += tabla.boton(nombre)->isEnabled() ? '1' : '0';
        return estado;
    }

    std::unique_ptr<Formulario> formulario;
};

const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";

// Turning to the picture page while a client is edited asks, titled as the list's question; No throws the
// change away, Sí stores it. On the picture page the bar neither adds, edits nor deletes, and keeps the
// navigation it had when the screen opened; back on the data page it edits again.
TEST_F(PaginasDeTabla, ThePicturePageAsksForAPendingEditAndThenOnlyMoves)
{
    FormTabla* tabla = abrirTabla(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    const QString inicial = habilitados(*tabla);
    ASSERT_EQ(inicial, "0011111");
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Si" : "No");
        pagina(*tabla, "Datos");
        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        auto* nombre = tabla->findChild<QLineEdit*>("p_nombre");
        ASSERT_TRUE(nombre);
        nombre->setFocus();
        pulsar(Qt::Key_End);
        teclear(" bis");
        guion.espera(pregunta, respuesta);
        pagina(*tabla, "Imagen");
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& aviso = guion.mensajes.back();
        EXPECT_EQ(aviso.texto, pregunta);
        EXPECT_EQ(aviso.titulo, "Registro en edición");
        EXPECT_EQ(aviso.icono, Icono::Pregunta);
        EXPECT_EQ(aviso.botones, Botones::SiNo);
        EXPECT_FALSE(tabla->editable());
        EXPECT_EQ(habilitados(*tabla), "0011000");
        const QString guardado =
            (*app.db.first(clientes, where(clientes.codigo, QString("00001"))))[clientes.p_nombre];
        EXPECT_EQ(guardado,
                  respuesta == Respuesta::Si ? "Promociones Peñalba, S.L. bis" : "Promociones Peñalba, S.L.");
        pagina(*tabla, "Datos");
        EXPECT_EQ(habilitados(*tabla), inicial);
    }
}

// The list page of a screen with a notes page, entered while adding: No drops the new row; the list then only
// deletes, and has the keyboard in its first column.
TEST_F(PaginasDeTabla, TheListOfAThreePageScreenDropsARefusedNewRowAndTakesTheKeyboard)
{
    FormTabla* tabla = abrirTabla(pantallas::bancos);
    ASSERT_TRUE(tabla);
    const int filas = tabla->rejilla()->model()->rowCount();
    clic(tabla->boton("cmdAdd"));
    ASSERT_TRUE(tabla->agregando());
    teclear("Caja Rural");
    guion.espera(pregunta, Respuesta::No);
    pagina(*tabla, "Lista");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(tabla->rejilla()->model()->rowCount(), filas);
    EXPECT_EQ(habilitados(*tabla), "0000001");
    EXPECT_EQ(QApplication::focusWidget(), tabla->rejilla());
    EXPECT_EQ(tabla->rejilla()->currentIndex().column(), 0);
}

// A new row given up, with Modificar or with No to the list's question, leaves the form on the record it was
// on before Agregar, not on another.
TEST_F(PaginasDeTabla, ANewRowGivenUpLeavesTheFormOnTheRecordItWasOn)
{
    FormTabla* tabla = abrirTabla(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    const auto codigo = [&] { return tabla->control(clientes.codigo)->valor().toText(); };
    clic(tabla->boton("cmdNext"));
    ASSERT_EQ(codigo(), "00002");
    clic(tabla->boton("cmdAdd"));
    ASSERT_TRUE(tabla->agregando());
    clic(tabla->boton("cmdEdit"));
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(codigo(), "00002");
    EXPECT_EQ(habilitados(*tabla), "1111111");

    clic(tabla->boton("cmdAdd"));
    tabla->control(clientes.p_nombre)->widget()->setFocus();
    teclear("Obras Duero");
    guion.espera(pregunta, Respuesta::No);
    pagina(*tabla, "Lista");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(tabla->rejilla()->currentIndex().row(), 1);
    pagina(*tabla, "Datos");
    EXPECT_EQ(codigo(), "00002");
}

// On the picture page the bar still moves, and the picture follows the record: a client without one shows the
// empty picture, not the last client's.
TEST_F(PaginasDeTabla, ThePictureFollowsTheRecordAsTheBarMoves)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    QImage rojo(40, 20, QImage::Format_RGB32);
    rojo.fill(Qt::red);
    ASSERT_TRUE(rojo.save(bmps + "/casa.png"));
    app.db.set(clientes.foto, "casa.png", where(clientes.codigo, "00001"));
    FormTabla* tabla = abrirTabla(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    pagina(*tabla, "Imagen");
    QWidget* caja = tabla->control(clientes.foto)->widget();
    const auto centroRojo = [&] {
        for (QLabel* dibujo : caja->findChildren<QLabel*>())
            if (!dibujo->pixmap().isNull()) {
                const QImage imagen = dibujo->pixmap().toImage();
                return imagen.pixelColor(imagen.width() / 2, imagen.height() / 2) == QColor(Qt::red);
            }
        return false;
    };
    EXPECT_TRUE(centroRojo());
    clic(tabla->boton("cmdNext"));
    EXPECT_EQ(tabla->control(clientes.codigo)->valor().toText(), "00002");
    EXPECT_FALSE(centroRojo());
    clic(tabla->boton("cmdPrev"));
    EXPECT_TRUE(centroRojo());
}

// The question is asked whenever the bar is editing, also when nothing was typed, on turning to the list or to
// the picture page.
TEST_F(PaginasDeTabla, TurningAwayWhileEditingAsksAlsoWhenNothingWasTyped)
{
    FormTabla* tabla = abrirTabla(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    for (const char* destino : {"Lista", "Imagen"}) {
        SCOPED_TRACE(destino);
        pagina(*tabla, "Datos");
        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        guion.espera(pregunta, Respuesta::No);
        pagina(*tabla, destino);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(tabla->editable());
    }
}

// The notes page and the representative's page are pages of the record: turning to them while a client is
// edited asks nothing and goes on editing, and what is typed on them is stored with the rest.
TEST_F(PaginasDeTabla, TheRecordsOtherPagesGoOnEditingWithoutAQuestion)
{
    FormTabla* tabla = abrirTabla(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdEdit"));
    ASSERT_TRUE(tabla->editable());
    const QString editando = habilitados(*tabla);
    for (const char* destino : {"Notas", "Representante", "Datos", "Notas"}) {
        SCOPED_TRACE(destino);
        pagina(*tabla, destino);
        EXPECT_TRUE(tabla->editable());
        EXPECT_EQ(habilitados(*tabla), editando);
    }
    tabla->control(clientes.notas)->widget()->setFocus();
    teclear("Pide presupuesto");
    clic(tabla->boton("cmdAdd"));
    EXPECT_FALSE(tabla->editable());
    EXPECT_TRUE(guion.mensajes.empty());
    const QString codigo = tabla->control(clientes.codigo)->valor().toText();
    EXPECT_TRUE(app.db.find(clientes.codigo, codigo).value()[clientes.notas].contains("Pide presupuesto"));
}

// Every page that shows the record, not only Datos, brings the navigation back from the list: it fits the row
// entered there, and before any row was entered it is the one the list was opened with.
TEST_F(PaginasDeTabla, EachRecordPageBringsBackTheNavigationOfTheRowEnteredInTheList)
{
    struct Caso {
        Pantalla<> pantalla;
        const char* que;
        const char* pagina;
    };
    for (const auto& [pantalla, que, destino] : {Caso{pantallas::tablaClientes, "clients", "Notas"},
                                                 {pantallas::tablaClientes, "clients", "Representante"},
                                                 {pantallas::bancos, "banks", "Notas"}}) {
        SCOPED_TRACE(std::string(que) + ", " + destino);
        if (pantalla.nombre == pantallas::bancos.nombre && app.db.count(bancos) < 2) {
            Record otro = app.db.newRecord(bancos);
            otro.set(bancos.codigo, "00009");
            otro.set(bancos.c_entidad, "Caja de Béjar");
            ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(bancos, otro); })));
        }
        FormTabla* tabla = abrirTabla(pantalla);
        ASSERT_TRUE(tabla);
        ASSERT_GE(tabla->rejilla()->model()->rowCount(), 2);
        const QString inicial = habilitados(*tabla);
        pagina(*tabla, "Lista");
        pagina(*tabla, destino);
        EXPECT_EQ(habilitados(*tabla), inicial) << "no row entered";
        pagina(*tabla, "Lista");
        clicCelda(tabla->rejilla(), tabla->rejilla()->model()->rowCount() - 1, 1);
        pagina(*tabla, destino);
        EXPECT_EQ(habilitados(*tabla), "1100111") << "on the last row";
        pagina(*tabla, "Lista");
        clicCelda(tabla->rejilla(), 0, 1);
        pagina(*tabla, destino);
        EXPECT_EQ(habilitados(*tabla), "0011111") << "on the first row";
        formulario.reset();
    }
}

} // namespace
} // namespace tavorix::test
