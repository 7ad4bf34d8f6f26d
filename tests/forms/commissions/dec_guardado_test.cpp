// The DEC file of a commission as the menu writes it, and the copy of its lines that the commission keeps.
#include "forms/commissions/generar_dec.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/dec.h"
#include "prgs/encargos/exportar_dec.h"
#include "support/pantallas/pantallas.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class DecGuardado : public ConVentana {
protected:
    /// The file written for the commission typed in the dialog, as the menu opens it.
    QByteArray exportar(const QString& codigo)
    {
        elegirDelMenu("Documentos/Generar fichero de exportación DEC");
        auto* dialogo = abierta<GenerarDec>();
        if (!dialogo)
            return {};
        auto* caja = dialogo->findChild<QLineEdit*>("TextoDato");
        caja->setFocus();
        caja->selectAll();
        teclear(codigo);
        const QString nombre = nombreFicheroDec(*leerDatosDec(app.db, codigo));
        guion.espera("Se ha grabado con éxito el fichero " + nombre);
        clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
        QFile fichero(carpetaDecPorDefecto(app.carpetas) + '/' + nombre);
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    }

    /// The type, record and order that open each line.
    static QStringList tipos(const QByteArray& contenido)
    {
        QStringList lista;
        for (const QByteArray& linea : contenido.split('\n'))
            if (!linea.isEmpty())
                lista << QString::fromLatin1(linea.left(6));
        return lista;
    }
};

// A second export of a commission overwrites the text the first one stored, in the one row of its code; a
// member taken out of the directory meanwhile is no longer among the lines, in the file nor in the text.
TEST_F(DecGuardado, ASecondExportOverwritesTheStoredTextAndLeavesOutAMemberNoLongerInTheDirectory)
{
    app.encargo = {"00001", "Edificio"};
    QDir().mkpath(carpetaDecPorDefecto(app.carpetas));
    EXPECT_EQ(app.db.count(dec), 0);

    const QByteArray primero = exportar("00001");
    ASSERT_FALSE(primero.isEmpty());
    ASSERT_EQ(app.db.count(dec), 1);
    EXPECT_EQ(app.db.scalar("SELECT texto FROM dec WHERE cod_expte = '00001'").toText().toLatin1(),
              primero.chopped(2));

    app.db.execute("DELETE FROM personal WHERE codigo = '00002'");
    app.db.execute("DELETE FROM clientes WHERE codigo = '00002'");
    const QByteArray segundo = exportar("00001");
    ASSERT_FALSE(segundo.isEmpty());
    EXPECT_EQ(tipos(primero), QStringList({"010101", "020101", "030101", "040101", "050101", "050102", "050201",
                                           "050202", "060101", "060102", "070101", "080101", "090101"}));
    EXPECT_EQ(tipos(segundo), QStringList({"010101", "020101", "030101", "040101", "050101", "050201", "060101",
                                           "070101", "080101", "090101"}));
    EXPECT_EQ(app.db.count(dec), 1);
    EXPECT_EQ(app.db.scalar("SELECT texto FROM dec WHERE cod_expte = '00001'").toText().toLatin1(),
              segundo.chopped(2));
}

} // namespace
} // namespace tavorix::test
