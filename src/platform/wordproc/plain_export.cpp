#include "platform/wordproc/document.h"

namespace tavorix::wordproc {

QByteArray toText(const Document& document)
{
    // With the mark of its encoding, so that any editor reads the accents right.
    return "\xEF\xBB\xBF" + document.plainText().toUtf8() + '\n';
}

} // namespace tavorix::wordproc
