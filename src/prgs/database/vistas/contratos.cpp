#include "prgs/database/vistas/contratos.h"

#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"

namespace tavorix {

// A column written +name is read but never written back.
const View vrcontratosmodelo{"VRCONTRATOSMODELO", R"(
    SELECT _id, cod_expte, file, +text AS text, +parent AS parent FROM arbol
    WHERE file = :vModeloContrato ORDER BY file, _id)",
                             &arbol, "cod_expte file"};

const View ordenclausulas{"ORDENCLAUSULAS", R"(
    SELECT clausul.contrato, clausul.orden, clausul.textsimple, clausul.clausula, clausul.tipo, contrato.cod_expte,
           contrato.cod_orden
    FROM clausul JOIN contrato ON contrato.contrato = clausul.contrato
    WHERE contrato.cod_orden = :vCodContrato
    ORDER BY clausul.contrato, clausul.tipo, clausul.orden, clausul._id, contrato._id)"};

const View vrcontrato{"VRCONTRATO", "SELECT * FROM contrato WHERE cod_expte = :vCodEncargo ORDER BY _id",
                      &contrato, "contrato cod_orden cod_expte"};

const View vrcontratoslista{"VRCONTRATOSLISTA",
                            "SELECT DISTINCT cod_orden, contrato, tipo_contr, cod_expte FROM contrato"};

QString codigoDeOrden(const QString& cod_expte, const QString& modelo)
{
    QString numero;
    if (modelo.startsWith("contrato")) {
        // Two characters as they stand, a blank among them included.
        numero = modelo.mid(8, 2).leftJustified(2, ' ');
    } else {
        const QString cola = modelo.mid(4, 6).trimmed();
        qsizetype digitos = 0;
        while (digitos < cola.size() && cola[digitos].isDigit())
            ++digitos;
        numero = QString::number(cola.left(digitos).toLongLong());
        // A model of the tree numbered past 9999 keeps its last four digits.
        numero = numero.right(4);
    }
    return cod_expte + '-' + numero.rightJustified(4, '0');
}

} // namespace tavorix
