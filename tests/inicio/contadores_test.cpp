// The numbering mode chosen on the counters page of the settings decides, for each list, whether the user types
// the code of a new record begun from the launcher.
#include "clases/formulario.h"
#include "clases/pantallas/shell.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class Contadores : public ConVentana {
protected:
    /// Chooses the mode of the counters page's row on the settings screen and accepts it, as the user does.
    void elegirModo(int fila, bool automatico)
    {
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        ASSERT_TRUE(config);
        auto* paginas = config->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        paginas->setCurrentIndex(6);
        ASSERT_EQ(paginas->tabText(6), "Contadores");
        auto* boton =
            config->findChild<QPushButton*>((automatico ? "automatico" : "manual") + QString::number(fila));
        ASSERT_TRUE(boton);
        clic(boton);
        clic(config->findChild<QPushButton*>("cmdaceptar"));
    }

    /// Starts a record of the kind from the menu's launcher and answers the card it opens.
    Formulario* empezar(const QString& clase)
    {
        bool elegido = false;
        alAbrirse([&](QWidget& lanzador) {
            auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
            if (!lista)
                return;
            const QModelIndexList entrada =
                lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, clase, 1, Qt::MatchExactly);
            if (entrada.size() != 1)
                return;
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada[0]).center());
            clic(lanzador.findChild<QPushButton*>("CmdAceptar"));
            elegido = true;
        });
        elegirDelMenu("Archivo/Nuevo...");
        QApplication::processEvents();
        if (!elegido)
            return nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* ficha = qobject_cast<Formulario*>(widget);
                ficha && ficha->isVisible() && ficha->windowTitle().contains("[Nuevo]"))
                return ficha;
        return nullptr;
    }
};

TEST_F(Contadores, TheUserTypesTheCodeOfANewRecordOnlyWhereItsListIsNumberedByHand)
{
    struct Caso {
        const char* clase; ///< the launcher's entry
        int fila;          ///< the counters page's row of its list
        const char* tabla;
    };
    for (const Caso& caso :
         {Caso{"Arquitecto Técnico", 1, "personal"}, Caso{"Cliente", 3, "clientes"},
          Caso{"Constructor Subcontratista", 4, "contrata"}, Caso{"Sociedad Profesional", 9, "soc_prof"},
          Caso{"Tecnico y/o Colaborador", 10, "tecnicos"}}) {
        const QString siguiente =
            QString::number(
                app.db.scalar(QString("SELECT max(CAST(codigo AS INTEGER)) FROM %1").arg(caso.tabla))
                    .toText()
                    .toInt() +
                1)
                .rightJustified(5, '0');
        for (const bool automatico : {false, true}) {
            SCOPED_TRACE(std::string(caso.clase) + (automatico ? ", automatic" : ", manual"));
            elegirModo(caso.fila, automatico);
            Formulario* ficha = empezar(caso.clase);
            ASSERT_TRUE(ficha);
            QLineEdit* codigo = nullptr;
            for (auto* caja : ficha->findChildren<QLineEdit*>("codigo"))
                if (caja->isVisibleTo(ficha))
                    codigo = caja;
            ASSERT_TRUE(codigo);
            EXPECT_EQ(codigo->text(), siguiente);
            EXPECT_EQ(codigo->isReadOnly(), automatico);
            // Where the card keeps the keyboard: without a window manager the main window is not made active
            // again when the launcher closes.
            ASSERT_TRUE(ficha->focusWidget());
            EXPECT_EQ(ficha->focusWidget() == codigo, !automatico)
                << ficha->focusWidget()->objectName().toStdString();
            clic(ficha->findChild<QPushButton*>("Cmdcancelar1"));
            QApplication::processEvents();
        }
    }
}

// The same holds for the commission and for the papers of the current commission that carry a number of
// their own.
TEST_F(Contadores, TheCommissionAndItsNumberedPapersFollowTheirListsMode)
{
    cargarDocumentos(app);
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    struct Caso {
        const char* clase;
        int fila;
        const char* caja;
    };
    for (const Caso& caso : {Caso{"Certificado", 2, "cod_certif"}, Caso{"Documento", 5, "cod_hoja"},
                             Caso{"Encargo", 6, "codigo"}, Caso{"Hoja de Presentación", 8, "cod_hoja"}}) {
        for (const bool automatico : {false, true}) {
            SCOPED_TRACE(std::string(caso.clase) + (automatico ? ", automatic" : ", manual"));
            elegirModo(caso.fila, automatico);
            // Only the commission, untitled, is captioned as new; a paper takes its commission's title.
            Formulario* ficha = empezar(caso.clase);
            for (const QPointer<Formulario>& abierta : app.abiertas)
                if (!ficha && abierta && abierta->isVisible())
                    ficha = abierta;
            ASSERT_TRUE(ficha);
            QLineEdit* codigo = nullptr;
            for (auto* caja : ficha->findChildren<QLineEdit*>(caso.caja))
                if (caja->isVisibleTo(ficha))
                    codigo = caja;
            ASSERT_TRUE(codigo);
            EXPECT_FALSE(codigo->text().trimmed().isEmpty());
            EXPECT_EQ(codigo->isReadOnly() || !codigo->isEnabled(), automatico);
            clic(ficha->findChild<QPushButton*>("Cmdcancelar1"));
            QApplication::processEvents();
        }
    }
}

} // namespace
} // namespace tavorix::test
