/*
 * Draws each page of a document as an RGB image and encodes them all into one TIFF held in memory.
 * libtiff is loaded at run time and works on a `Memory` buffer, which the callbacks get back from
 * the opaque handle. For each page `toTiff` sets the tags, writes the scan lines and then ends the
 * directory, in that order. An empty array stands for failure.
 */
#include "platform/report/exports.h"
#include "platform/report/painter.h"

#include "platform/os/late_library.h"

#include <tiffio.h>

#include <cstring>
#include <optional>

namespace tavorix::report {
namespace {

/// libtiff writes through these into memory, so that the file on disk is replaced whole.
struct Memory {
    QByteArray bytes;
    qint64 at = 0;
};

tsize_t readMemory(thandle_t handle, tdata_t data, tsize_t size)
{
    auto* m = static_cast<Memory*>(handle);
    // With 100 bytes and the position at 90, a request for 20 gives 10; after a seek past the end
    // the difference is negative and gives 0.
    const qint64 n = std::clamp<qint64>(m->bytes.size() - m->at, 0, size);
    std::memcpy(data, m->bytes.constData() + m->at, size_t(n));
    m->at += n;
    return tsize_t(n);
}

tsize_t writeMemory(thandle_t handle, tdata_t data, tsize_t size)
{
    auto* m = static_cast<Memory*>(handle);
    // Grows only when the write passes the end: libtiff also goes back to fill in offsets, and
    // those writes must keep the length.
    if (m->at + size > m->bytes.size())
        m->bytes.resize(m->at + size);
    std::memcpy(m->bytes.data() + m->at, data, size_t(size));
    m->at += size;
    return size;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence)
{
    auto* m = static_cast<Memory*>(handle);
    const qint64 base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->bytes.size() : 0;
    // The offset type is unsigned, so a step backwards arrives as a huge number; the cast to
    // signed restores it.
    m->at = base + qint64(offset);
    return toff_t(m->at);
}

int closeMemory(thandle_t)
{
    return 0;
}

toff_t sizeMemory(thandle_t handle)
{
    return toff_t(static_cast<Memory*>(handle)->bytes.size());
}

int mapMemory(thandle_t, tdata_t*, toff_t*)
{
    // Zero tells libtiff that nothing is mapped, so it reads through `readMemory`.
    return 0;
}

void unmapMemory(thandle_t, tdata_t, toff_t) {}

/// The TIFF library's functions, loaded the first time a document is written as TIFF.
struct Library {
    decltype(&::TIFFClientOpen) TIFFClientOpen;
    decltype(&::TIFFSetField) TIFFSetField;
    decltype(&::TIFFDefaultStripSize) TIFFDefaultStripSize;
    decltype(&::TIFFWriteScanline) TIFFWriteScanline;
    decltype(&::TIFFWriteDirectory) TIFFWriteDirectory;
    decltype(&::TIFFClose) TIFFClose;
};

/// None when the library cannot be loaded.
const Library* library()
{
    return os::loadOnce<Library>([](Library& api) {
        os::LateLibrary tiff("tiff", 6);
        tiff.find(api.TIFFClientOpen, "TIFFClientOpen")
            .find(api.TIFFSetField, "TIFFSetField")
            .find(api.TIFFDefaultStripSize, "TIFFDefaultStripSize")
            .find(api.TIFFWriteScanline, "TIFFWriteScanline")
            .find(api.TIFFWriteDirectory, "TIFFWriteDirectory")
            .find(api.TIFFClose, "TIFFClose");
        return tiff.complete();
    });
}

} // namespace

// Every page in one file, one directory a page, as fax and archive programs expect.
QByteArray toTiff(const Document& document, double dpi)
{
    const Library* api = library();
    if (!api)
        return {};
    // libtiff keeps this address until `TIFFClose`, so the buffer must outlive the handle.
    Memory memory;
    TIFF* tiff = api->TIFFClientOpen("informe.tif", "w", &memory, readMemory, writeMemory, seekMemory,
                                     closeMemory, sizeMemory, mapMemory, unmapMemory);
    if (!tiff)
        return {};
    bool ok = true;
    const int pages = int(document.pages.size());
    for (int p = 0; p < pages && ok; ++p) {
        // Three bytes a pixel match the sample tags below. QImage may pad its lines, hence the
        // copy line by line.
        const QImage image = pageImage(document, p, dpi).convertToFormat(QImage::Format_RGB888);
        api->TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
        api->TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
        api->TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        api->TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
        api->TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        api->TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        api->TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
        // The default is worked out from the width and sample tags, which must be set before.
        api->TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, api->TIFFDefaultStripSize(tiff, 0));
        api->TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(dpi));
        api->TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(dpi));
        api->TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        api->TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        api->TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(p), uint16_t(pages));
        for (int y = 0; y < image.height() && ok; ++y)
            ok = api->TIFFWriteScanline(tiff, const_cast<uchar*>(image.constScanLine(y)), uint32_t(y), 0) >= 0;
        // Ends this page and starts an empty directory, so the next page sets all its tags again.
        ok = ok && api->TIFFWriteDirectory(tiff);
    }
    // Closing flushes what is pending, so the bytes are read only afterwards; it also frees the
    // handle after a failure.
    api->TIFFClose(tiff);
    return ok ? memory.bytes : QByteArray();
}

} // namespace tavorix::report
