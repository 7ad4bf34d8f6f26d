// Draws the program's icon, a drawing of its own, as the PNG files of the usual icon-theme sizes, so that
// the installed desktop entry is crisp at every size a desktop asks for.
//
//     tavorix-iconos DRAWING.svg FOLDER SIZE...   writes FOLDER/SIZE.png for each size

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    if (argumentos.size() < 3) {
        QTextStream(stderr) << "Uso: tavorix-iconos DIBUJO.svg CARPETA TAMAÑO...\n";
        return 2;
    }
    for (const QString& lado : argumentos.mid(2)) {
        const int pixeles = lado.toInt();
        QImageReader lector(argumentos[0]);
        lector.setScaledSize({pixeles, pixeles});
        const QImage icono = lector.read();
        if (icono.isNull() || !icono.save(argumentos[1] + '/' + lado + ".png")) {
            QTextStream(stderr) << argumentos[0] << ": " << lector.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}
