/*
 * Arranges the files in memory as cabinet folders, then creates the target and compresses
 * everything into it with one library call. A list that cannot be formed therefore fails before
 * the target is touched. GLib objects are held by owning pointers, and a failing call's GError is
 * turned into the returned text.
 */
#include "platform/archive/cab_writer.h"

#include <libgcab.h>

#include <memory>

namespace tavorix::archive::cab {
namespace {

// A cabinet folder holds at most 65,535 blocks of 32 KiB; a new folder starts well before that.
constexpr goffset mostBytesAFolder = goffset(1) << 30;

template <class T>
struct Unref {
    // The cabinet and its folders take references of their own to what is added, so the owner here
    // may let go at once.
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, Unref<T>>;

std::string reason(GError* error, const std::string& what)
{
    // The message is copied before the error that owns it is freed; callers must not use the error
    // afterwards.
    std::string text = what + (error ? std::string(": ") + error->message : std::string());
    g_clear_error(&error);
    return text;
}

goffset sizeOf(GFile* file)
{
    GFileInfo* info =
        g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_SIZE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    // The size serves only to split folders, so a file that cannot be queried counts as 0 instead
    // of stopping the work.
    if (!info)
        return 0;
    const goffset size = g_file_info_get_size(info);
    g_object_unref(info);
    return size;
}

} // namespace

std::string write(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                  const std::function<void(std::size_t)>& compressing)
{
    GError* error = nullptr;
    Owned<GCabCabinet> cabinet(gcab_cabinet_new());
    Owned<GCabFolder> folder(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    goffset inFolder = 0;
    for (const auto& [name, source] : files) {
        Owned<GFile> file(g_file_new_for_path(source.c_str()));
        const goffset size = sizeOf(file.get());
        // A file that alone passes the limit still goes into an empty folder. With 700 MiB already
        // in, a 400 MiB file starts a new folder, since 1100 is over 1024.
        if (inFolder > 0 && inFolder + size > mostBytesAFolder) {
            if (!gcab_cabinet_add_folder(cabinet.get(), folder.get(), &error))
                return reason(error, "no se puede formar el archivo CAB");
            folder.reset(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
            inFolder = 0;
        }
        Owned<GCabFile> entry(gcab_file_new_with_file(name.c_str(), file.get()));
        if (!gcab_folder_add_file(folder.get(), entry.get(), FALSE, nullptr, &error))
            return reason(error, "no se puede añadir " + source);
        inFolder += size;
    }
    // The loop adds a folder when the next one starts, so the last is still pending.
    if (!gcab_cabinet_add_folder(cabinet.get(), folder.get(), &error))
        return reason(error, "no se puede formar el archivo CAB");

    Owned<GFile> target(g_file_new_for_path(path.c_str()));
    Owned<GFileOutputStream> stream(
        g_file_replace(target.get(), nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &error));
    if (!stream)
        return reason(error, "no se puede crear " + path);
    // The callback is a plain function that can capture nothing, so its count travels through the
    // data pointer. Positions match `files` because entries were added in that order.
    struct Turn {
        const std::function<void(std::size_t)>& told;
        std::size_t next = 0;
    } turn{compressing};
    const GCabFileCallback eachFile = [](GCabFile*, gpointer data) -> gboolean {
        auto& turn = *static_cast<Turn*>(data);
        if (turn.told)
            turn.told(turn.next);
        ++turn.next;
        return TRUE;
    };
    const bool written = gcab_cabinet_write_simple(cabinet.get(), G_OUTPUT_STREAM(stream.get()), eachFile,
                                                   &turn, nullptr, &error);
    if (!written) {
        // The write's error is the one to report, so an error from this close is ignored.
        g_output_stream_close(G_OUTPUT_STREAM(stream.get()), nullptr, nullptr);
        return reason(error, "no se puede escribir " + path);
    }
    // Closing may be what puts the new contents in place, so its failure is a failed write.
    if (!g_output_stream_close(G_OUTPUT_STREAM(stream.get()), nullptr, &error))
        return reason(error, "no se puede cerrar " + path);
    return {};
}

} // namespace tavorix::archive::cab
