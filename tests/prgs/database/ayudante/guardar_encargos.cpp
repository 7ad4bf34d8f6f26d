// guardar_encargos FOLDER COUNT [PARTICIPANTS]: stores COUNT new commissions in the installation at FOLDER, as
// the commission card does, each with PARTICIPANTS members and as many clients. Any message or failure
// ends it with status 1; a COUNT of 0 goes on until the process is killed. Once the first is stored it
// says so on its output.

#include "prgs/database/actualizar.h"
#include "prgs/database/ordenar.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/database/vistas/encargos.h"
#include "support/silencio.h"

#include <QCoreApplication>

#include <cstdio>

namespace tavorix {
namespace {

/// The first code comes from the list as the card reads it; each later one is proposed as the one after this
/// workstation's last, which others will often have taken meanwhile.
QString proponer(Entorno& app, const QString& anterior)
{
    if (!anterior.isEmpty())
        return QString::number(anterior.toInt() + 1).rightJustified(5, '0');
    Cursor lista(app.db, vrencargoslista);
    lista.requery();
    return ordenar(app, lista, encargos.codigo, 99999, true).toText();
}

QString guardarUno(Entorno& app, int participantes, int numero, const QString& anterior)
{
    QString codigo = proponer(app, anterior);

    Cursor encargo(app.db, vrencargos);
    Cursor miembros(app.db, vrencargo_apas);
    Cursor clientes(app.db, vrencargo_clie);
    encargo.append().set(encargos.titulo, QString("Encargo %1 de %2").arg(numero).arg(participantes));
    for (int cual = 0; cual < participantes; ++cual) {
        miembros.append().set(enc_apas.col_nombre, QString("Miembro %1").arg(cual));
        clientes.append().set(enc_clie.p_nombre, QString("Cliente %1").arg(cual));
    }

    const bool guardado = actualizar::transaccion(app, [&] {
        codigo = confirmarCodigo(app.db, encargos.codigo, codigo);
        encargo.set(encargos.codigo, codigo);
        for (Record& fila : miembros)
            fila.set(enc_apas.codigo, codigo);
        for (Record& fila : clientes)
            fila.set(enc_clie.codigo, codigo);
        encargo.write();
        miembros.write();
        clientes.write();
    });
    if (!guardado)
        std::exit(1);
    return codigo;
}

} // namespace
} // namespace tavorix

int main(int argc, char* argv[])
{
    using namespace tavorix;
    QCoreApplication programa(argc, argv);
    const QStringList argumentos = programa.arguments();
    if (argumentos.size() < 3)
        return 2;

    test::Silencio consola;
    Entorno app(consola);
    app.carpetas = {argumentos[1], argumentos[1]};
    if (!app.db.open(app.carpetas.contenedor()))
        return 1;
    // Locks and journals are what is tried here, not the disk: a killed process leaves its writes to the
    // system.
    app.db.executeScript("PRAGMA synchronous = OFF");
    const int cuantos = argumentos[2].toInt();
    const int participantes = argumentos.value(3, "1").toInt();
    QString ultimo;
    for (int numero = 1; cuantos == 0 || numero <= cuantos; ++numero) {
        ultimo = guardarUno(app, participantes, numero, ultimo);
        if (numero == 1) {
            // Whoever means to kill it mid-work knows from here on that it is working.
            std::fputs("guardando\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}
