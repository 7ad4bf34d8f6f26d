#include "prgs/encargos/exportar_dec.h"

#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"

#include <QDir>

namespace tavorix::test {
namespace {

// A commission of college 5 with two clients (the second with a representative), a member acting through
// his company, no project author and one site director.
class Dec : public ConPractica {
protected:
    Dec()
    {
        Record e = app.db.newRecord(encargos);
        e.set(encargos.codigo, "00042");
        e.set(encargos.colegio, 5);
        e.set(encargos.fecha, Date(2024, 3, 7));
        e.set(encargos.titulo, "Nave\r\nindustrial Łódź € \U0001F600 fin");
        e.set(encargos.ob_trabajo, "Dirección de obra");
        e.set(encargos.obra_ofici, true);
        e.set(encargos.emplazam, QString(40, 'x'));
        e.set(encargos.e_dp, "37007");
        e.set(encargos.e_muni, "Béjar");
        e.set(encargos.pem, 1500);
        e.set(encargos.moneda, "Euro");
        e.set(encargos.t_interv, "123");
        e.set(encargos.honorarios, -10);
        e.set(encargos.porc_p_pag, 25);
        e.set(encargos.observ, QString(125, 'o'));
        e.set(encargos.apa_soc, "J");
        e.set(encargos.src_c3, "Cuarta");
        e.set(encargos.src_c4, "Quinta");
        e.set(encargos.visado_urg, true);
        app.db.insert(encargos, e);

        cliente("C0001", "Ana Ruiz 中", 25, "");
        cliente("C0002", "Luis Gil", 75, "Pedro Gil");

        Record p = app.db.newRecord(personal);
        p.set(personal.codigo, "00001");
        p.set(personal.nombre, "Begoña");
        p.set(personal.apellido1, "Núñez");
        p.set(personal.dni_nif, "12345678Z");
        p.set(personal.premaat, true);
        p.set(personal.cod_postal, "37008");
        p.set(personal.localidad, "Salamanca");
        app.db.insert(personal, p);
        Record s = app.db.newRecord(soc_prof);
        s.set(soc_prof.codigo, "00003");
        s.set(soc_prof.soc_nombre, "Núñez Arquitectura S.L.");
        s.set(soc_prof.soc_reg, "R-7");
        s.set(soc_prof.soc_cif, "B37000000");
        app.db.insert(soc_prof, s);
        Record a = app.db.newRecord(enc_apas);
        a.set(enc_apas.codigo, "00042");
        a.set(enc_apas.porc_par, 100);
        a.set(enc_apas.col_id, "00001");
        a.set(enc_apas.soc_id, "00003");
        a.set(enc_apas.colegiado, 1204);
        a.set(enc_apas.cod_col, 5);
        app.db.insert(enc_apas, a);

        Record d = app.db.newRecord(enc_dire);
        d.set(enc_dire.codigo, "00042");
        d.set(enc_dire.nombre, "Marta Sanz");
        d.set(enc_dire.titulo, "Arquitecta");
        d.set(enc_dire.ncolegiado, 321);
        d.set(enc_dire.cometido, "Dirección");
        app.db.insert(enc_dire, d);
    }

    void cliente(const QString& codigo, const QString& nombre, Decimal parte, const QString& representante)
    {
        Record c = app.db.newRecord(clientes);
        c.set(clientes.codigo, codigo);
        c.set(clientes.p_nombre, nombre);
        c.set(clientes.p_nif, "00000000T");
        c.set(clientes.r_nombre, representante);
        app.db.insert(clientes, c);
        Record l = app.db.newRecord(enc_clie);
        l.set(enc_clie.codigo, "00042");
        l.set(enc_clie.cliente_id, codigo);
        l.set(enc_clie.porc_par, parte);
        l.set(enc_clie.p_nombre, nombre);
        app.db.insert(enc_clie, l);
    }

    // Positions as the college counts them, from 1.
    static QByteArray en(const QByteArray& linea, int desde, int hasta)
    {
        return linea.mid(desde - 1, hasta - desde + 1);
    }
};

TEST_F(Dec, WritesEachRecordByPosition)
{
    const QString destino = carpeta.path() + "/envios";
    guion.espera("La carpeta de ficheros DEC [" + destino + "] no existe", Respuesta::Si)
        .espera("Se ha grabado con éxito el fichero 050120400042.dec");
    ASSERT_TRUE(exportarDec(app, "00042", destino));

    // The folder is used as typed, not taken for its parent.
    const QByteArray bytes = *os::readFile(destino + "/050120400042.dec");
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lineas = bytes.chopped(2).split('\n');
    ASSERT_EQ(lineas.size(), 11);
    QList<QByteArray> l;
    for (const QByteArray& linea : lineas) {
        const QByteArray sin = linea.endsWith('\r') ? linea.chopped(1) : linea;
        EXPECT_EQ(sin.size(), 255);
        l << sin;
    }
    QStringList claves;
    for (const QByteArray& linea : l)
        claves << QString::fromLatin1(linea.left(6));
    EXPECT_EQ(claves, QStringList({"010101", "020101", "030101", "040101", "050101", "050102", "050201",
                                   "050202", "060101", "080101", "090101"}));

    // 01: college, date, a title whose line break and foreign letters neither break the line nor move a column.
    EXPECT_EQ(en(l[0], 7, 8), "05");
    EXPECT_EQ(en(l[0], 9, 16), "07032024");
    EXPECT_EQ(en(l[0], 17, 46), QByteArray("Nave  industrial ?\xF3"
                                           "dz \x80 ? fin")
                                    .leftJustified(30, ' '));
    EXPECT_EQ(en(l[0], 142, 158), QByteArray("Direcci\xF3n de obra"));
    EXPECT_EQ(en(l[0], 242, 242), "S");
    EXPECT_EQ(en(l[0], 243, 255), QByteArray(13, ' '));

    // 02: the street cut to 30, the budget with two implied decimals, the currency in capitals.
    EXPECT_EQ(en(l[1], 7, 36), QByteArray(30, 'x'));
    EXPECT_EQ(en(l[1], 42, 46), "37007");
    EXPECT_EQ(en(l[1], 47, 51), "B\xE9jar");
    EXPECT_EQ(en(l[1], 101, 114), "        150000");
    EXPECT_EQ(en(l[1], 115, 119), "EURO ");

    // 03: the intervention type cut to 2; four insurers and never the fifth.
    EXPECT_EQ(en(l[2], 7, 8), "12");
    EXPECT_EQ(en(l[2], 146, 160), "Cuarta         ");
    EXPECT_FALSE(l[2].contains("Quinta"));
    EXPECT_EQ(en(l[2], 161, 255), QByteArray(95, ' '));

    // 04: negative fees, the percentage with two decimals, the urgent visa and remarks cut to 100.
    EXPECT_EQ(en(l[3], 8, 19), "       -1000");
    EXPECT_EQ(en(l[3], 43, 47), " 2500");
    EXPECT_EQ(en(l[3], 84, 84), "S");
    EXPECT_EQ(en(l[3], 85, 184), QByteArray(100, 'o'));
    EXPECT_EQ(en(l[3], 185, 185), " ");

    // 05: all clients first, then all representatives, a blank one included.
    EXPECT_EQ(en(l[4], 7, 12), " 25000");
    EXPECT_EQ(en(l[4], 13, 57), QByteArray("Ana Ruiz ?").leftJustified(45, ' '));
    EXPECT_EQ(en(l[4], 143, 152), "00000000T ");
    EXPECT_EQ(en(l[5], 13, 20), "Luis Gil");
    EXPECT_EQ(en(l[6], 7, 181), QByteArray(175, ' '));
    EXPECT_EQ(en(l[7], 7, 16), "Pedro Gil ");

    // 06: college with a blank, member number, the company, and two positions of the postal code.
    EXPECT_EQ(en(l[8], 7, 12), "100000");
    EXPECT_EQ(en(l[8], 13, 14), " 5");
    EXPECT_EQ(en(l[8], 15, 19), " 1204");
    EXPECT_EQ(en(l[8], 20, 33), QByteArray("Bego\xF1"
                                           "a") +
                                    QByteArray(8, ' '));
    EXPECT_EQ(en(l[8], 62, 71), "12345678Z ");
    EXPECT_EQ(en(l[8], 72, 73), "SN");
    EXPECT_EQ(en(l[8], 74, 103), QByteArray("N\xFA\xF1"
                                            "ez Arquitectura S.L.")
                                     .leftJustified(30, ' '));
    EXPECT_EQ(en(l[8], 104, 123), "R-7       B37000000 ");
    EXPECT_EQ(en(l[8], 165, 166), "37");
    EXPECT_EQ(en(l[8], 167, 175), "Salamanca");

    // 08: the director, with the blank tax number the commission keeps.
    EXPECT_EQ(en(l[9], 1, 6), "080101");
    EXPECT_EQ(en(l[9], 7, 16), "Marta Sanz");
    EXPECT_EQ(en(l[9], 57, 66), QByteArray(10, ' '));
    EXPECT_EQ(en(l[9], 167, 172), "   321");

    // 09: clients, members, authors, directors and lines.
    EXPECT_EQ(en(l[10], 7, 17), " 2 1 0 1 11");
    EXPECT_EQ(en(l[10], 18, 255), QByteArray(238, ' '));

    // The same lines are kept for the commission, without a break after the last.
    const QString guardado = app.db.first(dec, where(dec.cod_expte, "00042")).value()[dec.texto];
    EXPECT_EQ(guardado.count("\r\n"), 10);
    EXPECT_FALSE(guardado.endsWith("\n"));
}

TEST_F(Dec, SuccessIsTheWritesOutcome)
{
    // A folder where the file should go makes the write fail, though something of that name exists.
    QDir(carpeta.path()).mkpath("DEC/050120400042.dec");
    guion.espera("No se ha podido grabar el fichero");
    EXPECT_FALSE(exportarDec(app, "00042", carpetaDecPorDefecto(app.carpetas)));
    EXPECT_TRUE(guion.cumplido());

    guion.espera("No se ha seleccionado el destino del fichero a generar");
    EXPECT_FALSE(exportarDec(app, "00042", "  "));
    guion.espera("No es posible generar el fichero DEC");
    EXPECT_FALSE(exportarDec(app, "09999", carpeta.path()));
    guion.espera("no existe", Respuesta::No);
    EXPECT_FALSE(exportarDec(app, "00042", carpeta.path() + "/nueva"));
    EXPECT_FALSE(QDir(carpeta.path() + "/nueva").exists());
}

// The destination's free space is read, with its notice, before the commission is sought: a code that finds
// no commission is refused after the notice.
TEST_F(Dec, TheSpaceIsCheckedBeforeTheCommissionIsSought)
{
    guion.espera("No es posible generar el fichero DEC");
    EXPECT_FALSE(exportarDec(app, "09999", carpeta.path()));
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.notas.isEmpty());
    EXPECT_TRUE(guion.notas.front().startsWith(" Comprobando espacio en: "))
        << guion.notas.front().toStdString();
    EXPECT_FALSE(QDir(carpeta.path()).entryList(QDir::Files).contains("050120409999.dec"));
}

TEST_F(Dec, ACommissionWithoutMembersAndASecondExport)
{
    app.db.remove(enc_apas, where(enc_apas.codigo, "00042"));
    guion.espera("Se ha grabado con éxito el fichero 050000000042.dec").espera("Se ha grabado con éxito");
    ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));
    ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));
    EXPECT_EQ(app.db.count(dec), 1);
    const QByteArray bytes = *os::readFile(carpeta.path() + "/050000000042.dec");
    EXPECT_EQ(bytes.size(), 10 * 257);
    EXPECT_FALSE(bytes.contains("\r\n06"));
    EXPECT_TRUE(bytes.contains("\r\n090101 2 0 0 1 10"));
}

// The stored text is that of the last export, the file's lines joined by carriage return and line feed.
TEST_F(Dec, ASecondExportStoresTheNewTextOverTheFirst)
{
    guion.espera("Se ha grabado con éxito").espera("Se ha grabado con éxito");
    ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));
    const QString primero = app.db.first(dec).value()[dec.texto];
    // Characters of one code page alone, so that the file's bytes read back as the stored text.
    app.db.execute(
        "UPDATE encargos SET pem = 2750, titulo = 'Nave industrial en Béjar' WHERE codigo = '00042'");
    ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));

    ASSERT_EQ(app.db.count(dec), 1);
    const Record guardado = app.db.first(dec).value();
    EXPECT_EQ(guardado[dec.cod_expte], "00042");
    EXPECT_NE(guardado[dec.texto], primero);
    QByteArray bytes = *os::readFile(carpeta.path() + "/050120400042.dec");
    while (bytes.endsWith("\r\n"))
        bytes.chop(2);
    EXPECT_EQ(guardado[dec.texto].toLatin1(), bytes);
}

// A member line keeps its company, but the file names the company only while the commission's members act
// through it: with any other class than exactly "J" its name, registration and tax number are blanks.
TEST_F(Dec, TheCompanyIsNamedOnlyForMembersActingThroughIt)
{
    for (const char* clase : {"F", "j", ""}) {
        SCOPED_TRACE(clase);
        app.db.execute(QString("UPDATE encargos SET apa_soc = '%1' WHERE codigo = '00042'").arg(clase));
        guion.espera("Se ha grabado con éxito el fichero 050120400042.dec");
        ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));
        const QList<QByteArray> lineas = os::readFile(carpeta.path() + "/050120400042.dec")->split('\n');
        ASSERT_GT(lineas.size(), 8);
        ASSERT_EQ(en(lineas[8], 1, 6), "060101");
        EXPECT_EQ(en(lineas[8], 15, 19), " 1204");
        EXPECT_EQ(en(lineas[8], 74, 123), QByteArray(50, ' '));
        EXPECT_EQ(en(lineas[8], 165, 166), "37");
    }
}

TEST(CaracterDec, EveryCharacterIsOneByteOfThePage)
{
    const std::vector<std::pair<char32_t, char>> casos{
        {U'a', 'a'},  {U'ñ', '\xF1'},   {U'€', '\x80'},       {U'\u2014', '\x97'},
        {U'Ł', '?'},  {U'ő', 'o'},      {U'\U0001F600', '?'}, {U'\n', ' '},
        {U'\t', ' '}, {U'\u0085', ' '}, {U'\u2028', ' '},     {U'中', '?'},
    };
    for (const auto& [caracter, byte] : casos)
        EXPECT_EQ(byteDec(caracterDec(caracter)), byte) << static_cast<quint32>(caracter);
}

// A client renamed in the directory after the commission was made keeps, in the file, the name the commission
// gave him; his address is the directory's as it stands.
TEST_F(Dec, TheClientsNameIsTheCommissionsAndHisAddressTheDirectorys)
{
    app.db.execute("UPDATE clientes SET p_nombre = 'Luis Gil Martín', p_domicili = 'Calle Mayor 3' "
                   "WHERE codigo = 'C0002'");
    guion.espera("Se ha grabado con éxito el fichero");
    ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));
    const QList<QByteArray> lineas = os::readFile(carpeta.path() + "/050120400042.dec")->split('\n');
    ASSERT_GT(lineas.size(), 5);
    EXPECT_EQ(en(lineas[5], 13, 57), QByteArray("Luis Gil").leftJustified(45, ' '));
    EXPECT_EQ(en(lineas[5], 58, 92), QByteArray("Calle Mayor 3").leftJustified(35, ' '));
}

// A count that its field cannot hold is written as asterisks; every line keeps its width and the lines of each
// client stay together in the order of the clients.
TEST_F(Dec, ACountTooBigForItsFieldIsAsterisks)
{
    for (int n = 3; n <= 100; ++n)
        cliente(QString("C%1").arg(n, 4, 10, QChar('0')), QString("Cliente %1").arg(n), 0, "");
    guion.espera("Se ha grabado con éxito el fichero");
    ASSERT_TRUE(exportarDec(app, "00042", carpeta.path()));
    const QByteArray bytes = *os::readFile(carpeta.path() + "/050120400042.dec");
    const QList<QByteArray> lineas = bytes.chopped(2).split('\n');
    // 4 + 2 x 100 clients + 1 member + 1 director + the totals
    ASSERT_EQ(lineas.size(), 207);
    for (const QByteArray& linea : lineas)
        EXPECT_EQ((linea.endsWith('\r') ? linea.chopped(1) : linea).size(), 255);
    EXPECT_EQ(en(lineas[4], 1, 6), "050101");
    EXPECT_EQ(en(lineas[102], 13, 24), "Cliente 99  ");
    EXPECT_EQ(en(lineas[104], 1, 4), "0502");
    EXPECT_EQ(en(lineas.back(), 1, 17), "090101** 1 0 1207");
}

} // namespace
} // namespace tavorix::test
