#include "platform/report/fonts.h"

namespace tavorix::report {

QFont fontFor(const Style& style, double dpi)
{
    QFont font(style.family);
    // Qt sizes point fonts by the device's logical resolution; pixel sizes make it ours.
    font.setPixelSize(std::max(1, int(std::lround(style.size * dpi / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace tavorix::report
