// Writes a small cabinet with our own writer, as a seed for the archive reader's corpus.

#include "platform/archive/archive.h"

#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    using namespace tavorix;
    if (argc != 2)
        return 2;
    const QTemporaryDir folder;
    std::vector<archive::Entry> entries;
    for (const auto& [name, contents] : {std::pair{"tavorix.dbc", QByteArray("SQLite format 3").repeated(40)},
                                         {"logo.bmp", QByteArray("BM").append(QByteArray(100, '\0'))}}) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(contents);
        entries.push_back({name, file.fileName()});
    }
    return archive::write(archive::Format::Cab, QString::fromLocal8Bit(argv[1]), entries) ? 0 : 1;
}
