#include "prgs/database/csv.h"

namespace tavorix {

Result<std::vector<QStringList>> leerCsv(const QByteArray& contenido)
{
    QString texto = QString::fromUtf8(contenido);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);

    std::vector<QStringList> filas;
    QStringList fila;
    QString campo;
    bool entreComillas = false;
    bool vacia = true; // nothing but a line break since the last row
    int linea = 1;
    const auto cerrarFila = [&] {
        if (!vacia) {
            fila << campo;
            filas.push_back(std::move(fila));
        }
        fila = {};
        campo.clear();
        vacia = true;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreComillas) {
            if (c == '"' && i + 1 < texto.size() && texto[i + 1] == '"') {
                campo += '"';
                ++i;
            } else if (c == '"') {
                entreComillas = false;
            } else {
                if (c == '\n')
                    ++linea;
                campo += c;
            }
            continue;
        }
        if (c == '"' && campo.isEmpty()) {
            entreComillas = true;
            vacia = false;
        } else if (c == ',') {
            fila << campo;
            campo.clear();
            vacia = false;
        } else if (c == '\n') {
            cerrarFila();
            ++linea;
        } else if (c != '\r') {
            campo += c;
            vacia = false;
        }
    }
    if (entreComillas)
        return Error{QString("Falta una comilla de cierre antes de la línea %1").arg(linea)};
    cerrarFila();
    return filas;
}

} // namespace tavorix
