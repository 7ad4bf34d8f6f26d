// The separators of the settings, swapped, as a screen opened afterwards shows its amounts.
#include "clases/pantallas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QRegularExpression>

namespace tavorix::test {
namespace {

class Separadores : public ConPantallas {
protected:
    Separadores() { cargarFacturas(app); }

    /// Every amount the screen shows, in its boxes and its grids' cells.
    static QStringList importes(QWidget& pantalla)
    {
        static const QRegularExpression importe(R"(^-?[\d.,]*\d[.,]\d\d$)");
        QStringList textos;
        for (QLineEdit* caja : pantalla.findChildren<QLineEdit*>())
            if (importe.match(caja->text().trimmed()).hasMatch())
                textos << caja->objectName() + "=" + caja->text().trimmed();
        for (QAbstractItemView* vista : pantalla.findChildren<QAbstractItemView*>()) {
            QAbstractItemModel* modelo = vista->model();
            if (!modelo)
                continue;
            for (int f = 0; f < modelo->rowCount(); ++f)
                for (int c = 0; c < modelo->columnCount(); ++c) {
                    const QString texto = modelo->index(f, c).data().toString().trimmed();
                    if (importe.match(texto).hasMatch())
                        textos << vista->objectName() + "=" + texto;
                }
        }
        return textos;
    }
};

// Each screen of the documents opened after the separators were swapped shows its amounts under them: the
// sample invoice's total of 1535 euros reads "1,535.00" on its card and in the list, and no amount of any of
// them ends in a comma and two decimals.
TEST_F(Separadores, EachScreenOpenedAfterwardsShowsItsAmountsWithTheSettingsSeparators)
{
    app.ajustes._separadormiles = ",";
    app.ajustes._separadordec = ".";
    struct Caso {
        const char* que;
        std::unique_ptr<Formulario> pantalla;
        const char* visto; ///< an amount that must be among those shown
    };
    Caso casos[] = {
        {"ficha", abrir(pantallas::fichaFactura, Apertura{Accion::Ver, "2024/00001", "00001"}),
         R"(=1,535\.00$)"},
        {"lista", abrir(pantallas::buscarF, pantallas::PeticionFacturas{.encargo = "00001"}), R"(=1,535\.00$)"},
        {"emitidas", abrir(pantallas::factVer), R"(\.\d\d$)"},
        {"ingresos", abrir(pantallas::factBan), R"(=1,842\.00$)"},
    };
    for (Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        ASSERT_TRUE(caso.pantalla);
        const QStringList vistos = importes(*caso.pantalla);
        EXPECT_FALSE(vistos.filter(QRegularExpression(caso.visto)).isEmpty()) << vistos.join(" ").toStdString();
        EXPECT_TRUE(vistos.filter(QRegularExpression(R"(,\d\d$)")).isEmpty()) << vistos.join(" ").toStdString();
    }
}

} // namespace
} // namespace tavorix::test
