/*
 * Encodes a signal as a complete sound file held in memory. libsndfile writes through callbacks
 * into a growing string, to which it may return to overwrite earlier bytes. Ogg output then goes
 * through libogg page by page to make its bytes repeatable, while WAV output is returned as it is.
 */
#include "bake/sound/SoundFile.h"

#include <algorithm>
#include <memory>

#include <ogg/ogg.h>
#include <sndfile.h>

#include "bake/core/Problems.h"

namespace bake::sound {
namespace {

/// The Vorbis encoder takes its working space from the stack, in proportion to what it is given.
constexpr std::size_t kFramesPerWrite = 4096;

/// What libsndfile writes to in place of a file.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    // libsndfile hands back the pointer given to `sf_open_virtual`, which must be a `MemoryFile`.
    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }
    static sf_count_t seek(sf_count_t offset, int from, void* file) {
        return of(file).position = offset + (from == SEEK_SET   ? 0
                                             : from == SEEK_CUR ? tell(file)
                                                                : length(file));
    }
    static sf_count_t write(const void* data, sf_count_t count, void* file) {
        // Overwrites what lies at the position and grows the string by the rest: 8 bytes written
        // at 96 of 100 replace 4 and add 4. The position must not lie beyond the end, or `replace`
        // throws.
        of(file).bytes.replace(tell(file), count, static_cast<const char*>(data), count);
        of(file).position += count;
        return count;
    }
};

std::string encode(const Signal& signal, int format) {
    // Declared before `file`, so that it still exists when closing writes to it, also after a
    // failure.
    MemoryFile memory;
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, nullptr, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{.samplerate = Signal::kFramesPerSecond, .channels = Signal::kChannels, .format = format};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&access, SFM_WRITE, &info, &memory),
                                                     sf_close);
    if (!file) fail("{}", sf_strerror(nullptr));

    for (std::size_t done = 0; done < signal.frames(); done += kFramesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(kFramesPerWrite, signal.frames() - done));
        if (sf_writef_float(file.get(), signal.frame(done), count) != count)
            fail("{}", sf_strerror(file.get()));
    }
    // Closing writes what the encoder still holds and completes the header, so the bytes are whole
    // only after this.
    file.reset();
    return memory.bytes;
}

/// libsndfile numbers each Ogg stream at random, and that number is all that differs between two bakes.
std::string withoutStreamSerial(const std::string& ogg) {
    constexpr int kSerialOffset = 14;
    constexpr int kSerialBytes = 4;

    ogg_sync_state pages;
    ogg_sync_init(&pages);
    // The whole file goes in at once, so the loop below has no need to feed in more.
    std::ranges::copy(ogg, ogg_sync_buffer(&pages, std::ssize(ogg)));
    ogg_sync_wrote(&pages, std::ssize(ogg));

    std::string result;
    for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
        std::fill_n(page.header + kSerialOffset, kSerialBytes, 0);
        // The checksum covers the serial number, so it has to be computed after the change.
        ogg_page_checksum_set(&page);
        result.append(page.header, page.header + page.header_len)
            .append(page.body, page.body + page.body_len);
    }
    ogg_sync_clear(&pages);
    return result;
}

}  // namespace

std::string encodeSound(const Signal& signal, std::string_view fileName) {
    if (fileName.ends_with(".wav")) return encode(signal, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    return withoutStreamSerial(encode(signal, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
}

}  // namespace bake::sound
