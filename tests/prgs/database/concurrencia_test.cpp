/*
 * Runs several real processes of the GUARDAR_ENCARGOS program against one container and then
 * counts rows to see that codes stay unique and commissions whole. One test lets them compete to
 * the end, the other kills them at random moments and lets the next one recover.
 */
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"

#include <QProcess>

#include <random>
#include <thread>

namespace tavorix::test {
namespace {

using namespace std::chrono_literals;

class Puestos : public ConPractica {
protected:
    // A cuantos of 0 gives a process that runs until it is killed. The start is checked with
    // EXPECT because ASSERT needs a function that returns void.
    std::unique_ptr<QProcess> arrancar(int cuantos, int participantes)
    {
        auto puesto = std::make_unique<QProcess>();
        puesto->start(GUARDAR_ENCARGOS,
                      {carpeta.path(), QString::number(cuantos), QString::number(participantes)});
        EXPECT_TRUE(puesto->waitForStarted());
        return puesto;
    }

    qint64 contar(const QString& sql) { return app.db.scalar(sql).toNumber().toInt64(); }
};

TEST_F(Puestos, EightStoringAtOnceNeverShareACode)
{
    std::vector<std::unique_ptr<QProcess>> puestos;
    puestos.reserve(8);
    // All eight are started before any is waited for, so that their work overlaps.
    for (int cual = 0; cual < 8; ++cual)
        puestos.push_back(arrancar(250, 1));
    for (const auto& puesto : puestos) {
        ASSERT_TRUE(puesto->waitForFinished(120'000));
        EXPECT_EQ(puesto->exitCode(), 0) << puesto->readAllStandardError().toStdString();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM encargos"), 2000);
    EXPECT_EQ(contar("SELECT count(DISTINCT codigo) FROM encargos"), 2000);
    // 8 × 250 gives 2000 distinct codes; a highest one of 02000 shows that none was skipped
    // either. Comparing as text works because codes are padded with zeros.
    EXPECT_EQ(app.db.scalar("SELECT max(codigo) FROM encargos").toText(), "02000");
    EXPECT_EQ(contar("SELECT count(*) FROM enc_apas JOIN encargos USING (codigo)"), 2000);
}

TEST_F(Puestos, KilledWhileStoringLeavesEachCommissionWholeOrAbsent)
{
    std::mt19937 azar(20240315);
    std::uniform_int_distribution<int> espera(0, 15);
    int interrumpidos = 0;
    for (int vez = 0; vez < 100; ++vez) {
        const auto puesto = arrancar(0, 3);
        // The first output comes once a commission is stored, so each of the 100 rounds adds at
        // least one; with the final 5 that makes the 105 expected below.
        ASSERT_TRUE(puesto->waitForReadyRead(10'000)) << puesto->readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(espera(azar)));
        puesto->kill();
        ASSERT_TRUE(puesto->waitForFinished());
        // SQLite's rollback journal still being there after the kill means that a transaction was
        // cut short.
        interrumpidos += QFile::exists(app.carpetas.contenedor() + "-journal") ? 1 : 0;
    }
    EXPECT_GT(interrumpidos, 0);        // some were killed in the middle of a transaction
    const auto puesto = arrancar(5, 3); // finds the last one's journal and undoes its work
    ASSERT_TRUE(puesto->waitForFinished());
    EXPECT_EQ(puesto->exitCode(), 0) << puesto->readAllStandardError().toStdString();

    EXPECT_GE(contar("SELECT count(*) FROM encargos"), 105);
    EXPECT_EQ(contar("SELECT count(*) - count(DISTINCT codigo) FROM encargos"), 0);
    for (const QString participantes : {"enc_apas", "enc_clie"}) {
        EXPECT_EQ(contar("SELECT count(*) FROM encargos WHERE (SELECT count(*) FROM " + participantes +
                         " p WHERE p.codigo = encargos.codigo) <> 3"),
                  0);
        EXPECT_EQ(contar("SELECT count(*) FROM " + participantes +
                         " WHERE codigo NOT IN (SELECT codigo FROM encargos)"),
                  0);
    }

    app.db.close();
    QProcess shell;
    shell.start("sqlite3", {app.carpetas.contenedor(), "PRAGMA integrity_check"});
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_EQ(shell.readAllStandardOutput().trimmed(), "ok");
}

} // namespace
} // namespace tavorix::test
