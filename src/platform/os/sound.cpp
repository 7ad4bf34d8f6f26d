/*
 * Plays a WAV file without making the caller wait for the sound to end. playWave reads the file,
 * readWave turns its chunks into a Wave, alsa() supplies the library's functions, and a detached
 * thread runs play on its own copies. A bad file or a missing library is reported to the caller; a
 * device that fails just ends the thread.
 */
#include "platform/os/sound.h"

#include "platform/os/late_library.h"
#include "platform/os/paths.h"

#include <alsa/asoundlib.h>

#include <QtEndian>

#include <thread>

namespace tavorix::os {
namespace {

// Format tags of the "fmt " chunk: plain samples, and the extended form that keeps the real tag in
// its subformat.
constexpr quint16 pcm = 1;
constexpr quint16 extensible = 0xFFFE;

quint16 word(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}
quint32 doubleWord(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// Pointers typed from the ALSA header, though the library is not linked. A member added here must
// also be looked up in alsa(), or it stays null.
struct Alsa {
    decltype(&::snd_pcm_open) snd_pcm_open;
    decltype(&::snd_pcm_set_params) snd_pcm_set_params;
    decltype(&::snd_pcm_writei) snd_pcm_writei;
    decltype(&::snd_pcm_recover) snd_pcm_recover;
    decltype(&::snd_pcm_drain) snd_pcm_drain;
    decltype(&::snd_pcm_close) snd_pcm_close;
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler;
};

/// A machine without a sound device is no fault of the program's: the library is told to keep quiet.
void quiet(const char*, int, const char*, int, const char*, ...) {}

const Alsa* alsa()
{
    return loadOnce<Alsa>([](Alsa& api) {
        // QLibrary does not unload when destroyed, so the pointers stay good after this local is
        // gone.
        LateLibrary library("asound", 2);
        library.find(api.snd_pcm_open, "snd_pcm_open")
            .find(api.snd_pcm_set_params, "snd_pcm_set_params")
            .find(api.snd_pcm_writei, "snd_pcm_writei")
            .find(api.snd_pcm_recover, "snd_pcm_recover")
            .find(api.snd_pcm_drain, "snd_pcm_drain")
            .find(api.snd_pcm_close, "snd_pcm_close")
            .find(api.snd_lib_error_set_handler, "snd_lib_error_set_handler");
        if (!library.complete())
            return false;
        api.snd_lib_error_set_handler(quiet);
        return true;
    });
}

// readWave lets through 8, 16, 24 and 32 bits, so the default means 32. 8-bit samples are
// unsigned, and 24-bit ones are packed in three bytes.
snd_pcm_format_t formatOf(const Wave& wave)
{
    switch (wave.bitsPerSample) {
    case 8: return SND_PCM_FORMAT_U8;
    case 16: return SND_PCM_FORMAT_S16_LE;
    case 24: return SND_PCM_FORMAT_S24_3LE;
    default: return SND_PCM_FORMAT_S32_LE;
    }
}

/// Runs on a thread of its own, with copies of all it needs, so that it may outlive whoever started it.
void play(const Alsa api, const Wave wave)
{
    snd_pcm_t* device = nullptr;
    if (api.snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return;
    constexpr unsigned latency = 250'000; // microseconds
    // The 1 lets ALSA resample when the device lacks the wave's rate.
    if (api.snd_pcm_set_params(device, formatOf(wave), SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(wave.channels),
                               unsigned(wave.rate), 1, latency) == 0) {
        const char* next = wave.samples.constData();
        snd_pcm_uframes_t left = snd_pcm_uframes_t(wave.frames());
        while (left > 0) {
            snd_pcm_sframes_t written = api.snd_pcm_writei(device, next, left);
            // After an underrun or a suspend, recover returns 0 on success: nothing advances and
            // the same frames are written again.
            if (written < 0)
                written = api.snd_pcm_recover(device, int(written), 1);
            if (written < 0)
                break;
            // ALSA counts frames, not bytes: with 16-bit stereo, 100 frames written move the
            // pointer 400 bytes.
            next += written * wave.frameBytes();
            left -= snd_pcm_uframes_t(written);
        }
        // Waits until the buffered frames have been heard; closing at once would cut off the end.
        api.snd_pcm_drain(device);
    }
    api.snd_pcm_close(device);
}

} // namespace

// Walks the chunks that follow the 12-byte header, skipping unknown ones, and returns at the first
// "data", which must come after "fmt ".
Result<Wave> readWave(const QByteArray& file)
{
    const Error notWave{"El archivo no es un sonido WAV"};
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return notWave;
    std::optional<Wave> format;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = doubleWord(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // A last chunk may claim more than the file holds, as a recording cut short leaves it.
        const qsizetype held = std::min(size, file.size() - body);
        if (id == "fmt ") {
            if (held < 16)
                return notWave;
            const char* f = file.constData() + body;
            const quint16 kind = word(f);
            // The subformat begins at byte 24 with its tag, hence at least 26 bytes.
            const bool subformatPcm = kind == extensible && held >= 26 && word(f + 24) == pcm;
            Wave w;
            w.channels = word(f + 2);
            w.rate = int(doubleWord(f + 4));
            w.bitsPerSample = word(f + 14);
            // formatOf and the stepping in play rely on these limits. The frame size stated in the
            // file must match the computed one, 4 bytes for 16-bit stereo.
            if ((kind != pcm && !subformatPcm) || w.channels < 1 || w.channels > 8 || w.rate < 1 ||
                w.rate > 384'000 ||
                (w.bitsPerSample != 8 && w.bitsPerSample != 16 && w.bitsPerSample != 24 &&
                 w.bitsPerSample != 32) ||
                word(f + 12) != w.frameBytes())
                return Error{"El sonido no es de muestras sin comprimir"};
            format = w;
        } else if (id == "data") {
            if (!format)
                return notWave;
            // Drops a frame cut short: of 1003 bytes with 4-byte frames, 1000 are kept.
            format->samples = file.mid(body, held - held % format->frameBytes());
            return *format;
        }
        // Chunks are padded to an even length: one of size 5 at 12 puts the next at 12 + 8 + 5 + 1
        // = 26.
        at = body + size + (size & 1);
    }
    return notWave;
}

Status playWave(const QString& path)
{
    Result<QByteArray> file = readFile(path);
    if (!file)
        return file.error();
    Result<Wave> wave = readWave(*file);
    if (!wave)
        return wave.error();
    const Alsa* api = alsa();
    if (!api)
        return Error{"No es posible reproducir sonidos: falta la biblioteca de sonido"};
    // Nobody joins this thread, so success means that playing was started, not that it was heard.
    std::thread(play, *api, std::move(*wave)).detach();
    return {};
}

} // namespace tavorix::os
