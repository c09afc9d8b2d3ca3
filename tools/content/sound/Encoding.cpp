/*
 * Encodes samples in memory as Ogg Vorbis or MP3 through libsndfile. encode does the work for both
 * formats: the library writes into a MemoryFile through callbacks, and the finished bytes are
 * moved out. toOgg then rewrites the serial number in each page, while toMp3 holds a lock during
 * the whole encoding.
 */
#include "sound/Encoding.h"

#include "frame/Error.h"

#include <algorithm>
#include <fmt/core.h>
#include <memory>
#include <mutex>
#include <ogg/ogg.h>
#include <sndfile.h>

namespace content::sound {

namespace {

/// From 0, the best, to 1, the smallest.
constexpr double kCompression = 0.35;
/// The Vorbis encoder puts what it is given on the stack.
constexpr size_t kChunkSamples = 8192;

// A growing buffer that libsndfile takes for a file. `self` is the pointer given to
// sf_open_virtual. Nothing is read back while encoding, so read returns 0.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }
    static sf_count_t read(void*, sf_count_t, void*) { return 0; }
    static sf_count_t seek(sf_count_t offset, int whence, void* self)
    {
        return of(self).position = offset + (whence == SEEK_CUR ? tell(self) : whence == SEEK_END ? length(self) : 0);
    }
    static sf_count_t write(const void* data, sf_count_t count, void* self)
    {
        MemoryFile& file = of(self);
        // After a seek back, a write replaces bytes and must not cut off those behind. With 100
        // bytes, 10 written at 40 leave 100, and 10 at 95 make 105.
        file.bytes.resize(std::max(length(self), file.position + count));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.position);
        file.position += count;
        return count;
    }
};

std::string encode(const Samples& samples, int channels, int format)
{
    MemoryFile memory;
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = format};
    // Must be declared after `memory`, so that it is destroyed first: closing still writes through
    // the callbacks.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_WRITE, &info, &memory), sf_close);
    if (!file)
        throw Error(fmt::format("cannot encode: {}", sf_strerror(nullptr)));
    double compression = kCompression;
    // Has to come before the first samples, when the encoder is set up.
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    // The chunk size is even, so no stereo pair is split between two calls. Empty input skips the
    // loop.
    for (size_t start = 0; start < samples.size(); start += kChunkSamples) {
        const auto count = static_cast<sf_count_t>(std::min(kChunkSamples, samples.size() - start));
        if (sf_write_float(file.get(), &samples[start], count) != count)
            throw Error(fmt::format("cannot encode: {}", sf_strerror(file.get())));
    }
    // Closing writes out what the encoder still holds, so it must happen before the bytes are
    // taken.
    file.reset();
    return std::move(memory.bytes);
}

/// The encoder draws the stream's serial number from the clock. A fixed one gives the same bytes each run.
void fixSerialNumber(std::string& ogg)
{
    constexpr int kSerialOffset = 14;
    constexpr int kSegmentCountOffset = 26;
    for (size_t start = 0; start < ogg.size();) {
        ogg_page page{.header = reinterpret_cast<unsigned char*>(&ogg[start])};
        // The header ends with a table of segment sizes, which add up to the body. Sizes 255, 255
        // and 40 give a header of 30 bytes and a body of 550, so the next page starts 580 further
        // on.
        page.header_len = kSegmentCountOffset + 1 + page.header[kSegmentCountOffset];
        page.body = page.header + page.header_len;
        for (int i = kSegmentCountOffset + 1; i < page.header_len; ++i)
            page.body_len += page.header[i];
        std::copy_n("\1\0\0\0", 4, page.header + kSerialOffset);
        // The checksum covers the serial number, so it is computed last.
        ogg_page_checksum_set(&page);
        start += page.header_len + page.body_len;
    }
}

} // namespace

std::string toOgg(const Samples& mono)
{
    std::string ogg = encode(mono, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    fixSerialNumber(ogg);
    return ogg;
}

std::string toMp3(const Samples& interleavedStereo)
{
    // The encoder rewrites its global tables whenever it starts.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    return encode(interleavedStereo, 2, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

} // namespace content::sound
