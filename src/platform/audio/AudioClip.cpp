/*
 * Turns the bytes of a sound file into an AudioClip of interleaved 16-bit samples. A loader
 * registered during static initialisation reads the file and picks a decoder by its extension;
 * FromOgg hands the bytes to stb_vorbis, while FromWav walks the RIFF chunks itself. Both check
 * the channel count and sample rate before they collect samples, then pass them to Create, which
 * fills the clip. A failure logs an error line and gives a null pointer, which the loader passes
 * on.
 */
#include "platform/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstring>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"

namespace sk {

namespace {

[[maybe_unused]] const bool registered = [] {
    // A missing or broken sound leaves the game silent for that clip, never stopped.
    Resources::MarkOptional(typeid(AudioClip));
    // The browser's package holds Ogg Vorbis where that is smaller than the WAV.
    Resources::RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, [](const std::string& file, const std::string& path) {
        auto bytes = Resources::ReadFile(file);
        if (!bytes) {
            Debug::LogError(Concat("AudioClip \"", path, "\": cannot read ", file));
            return std::shared_ptr<void>();
        }
        // The length test keeps size() - 4 from wrapping on a short name. The match is
        // case-sensitive, and whatever does not end in ".ogg" goes to the WAV parser.
        bool ogg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
        return std::static_pointer_cast<void>(ogg ? AudioClip::FromOgg(*bytes, path) : AudioClip::FromWav(*bytes, path));
    });
    return true;
}();

constexpr size_t kOggArena = 1 << 20;                 // bytes: far above what our sounds' setup needs
// 48000 * 2 * 600 is 57,600,000 samples, about 115 MB of 16-bit data. The cap counts samples, not
// seconds, so mono at 48 kHz gets twenty minutes.
constexpr size_t kOggMaxSamples = 48000u * 2u * 600u;  // ten minutes of stereo

// Reads little-endian; the caller makes sure that at + 3 is inside b. Going through uint8_t stops
// a negative char from sign-extending: the hex bytes 44 AC 00 00 give 44100.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels, std::vector<int16_t> data) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    clip->data_ = std::move(data);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(const std::string& b, const std::string& label) {
    auto fail = [&]() {
        Debug::LogError(Concat("AudioClip \"", label, "\": not an Ogg Vorbis file we can play (mono or stereo)"));
        return std::shared_ptr<AudioClip>();
    };
    // The decoder's tables live in a fixed arena: a damaged header that claims huge tables
    // fails here instead of asking the system for gigabytes.
    std::vector<char> arena(kOggArena);
    stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    int error = 0;
    // The decoder reads b in place and keeps its state in the arena, so both must outlive v.
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(b.data()), static_cast<int>(b.size()),
                                           &error, &alloc);
    if (!v) return fail();
    stb_vorbis_info info = stb_vorbis_get_info(v);
    if ((info.channels != 1 && info.channels != 2) || info.sample_rate == 0 || info.sample_rate > 192000) {
        stb_vorbis_close(v);
        return fail();
    }
    std::vector<int16_t> data;
    short chunk[4096];
    while (data.size() < kOggMaxSamples) {
        // 4096 is the room in shorts, but the result counts frames: stereo returns at most 2048,
        // hence the multiplication by channels below.
        int frames = stb_vorbis_get_samples_short_interleaved(v, info.channels, chunk, 4096);
        if (frames <= 0) break;
        data.insert(data.end(), chunk, chunk + static_cast<size_t>(frames) * static_cast<size_t>(info.channels));
    }
    stb_vorbis_close(v);
    // A stream with a valid header but no samples is a failure here, whereas an empty WAV data
    // chunk gives an empty clip.
    if (data.empty()) return fail();
    return Create(label, static_cast<int>(info.sample_rate), info.channels, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& b, const std::string& label) {
    auto fail = [&](const std::string& why) {
        Debug::LogError(Concat("AudioClip \"", label, "\": ", why));
        return std::shared_ptr<AudioClip>();
    };
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return fail("not a WAV file");
    int channels = 0, frequency = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        size_t size = U32(b, at + 4);
        size_t body = at + 8;
        size_t available = b.size() - body;
        if (id == "fmt ") {
            // The fixed fields read below reach body + 15, so the chunk needs at least 16 bytes.
            if (size < 16 || size > available) return fail("broken format chunk");
            uint16_t tag = U16(b, body);
            channels = U16(b, body + 2);
            frequency = static_cast<int>(U32(b, body + 4));
            uint16_t bits = U16(b, body + 14);
            // The extensible header carries the real format in its sub-format's first two bytes.
            if (tag == 0xFFFE && size >= 26) tag = U16(b, body + 24);
            if (tag != 1) return fail(Concat("format ", int(tag), " is not PCM"));
            if (bits != 16) return fail(Concat(int(bits), "-bit samples (16-bit PCM only)"));
            if (channels != 1 && channels != 2) return fail(Concat(channels, " channels (mono or stereo only)"));
            // A stored rate of 2^31 or more turns negative in the cast above and is caught by the
            // <= 0 test.
            if (frequency <= 0 || frequency > 384000) return fail(Concat("sample rate ", frequency));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("sound data before the format chunk");
            if (size > available) {
                Debug::LogWarning(Concat("AudioClip \"", label, "\": the file ends inside the sound data; playing what is there"));
                size = available;
            }
            size_t frameBytes = static_cast<size_t>(channels) * 2;
            // Rounds down to drop a partial last frame: 10 bytes of stereo give 2 frames, or 4
            // samples, and leave 2 bytes unread.
            size_t frames = size / frameBytes;
            std::vector<int16_t> data(frames * channels);
            if (!data.empty()) std::memcpy(data.data(), b.data() + body, data.size() * 2);  // little-endian, as we are
            return Create(label, frequency, channels, std::move(data));
        }
        if (size > available) break;
        // Chunks are padded to an even length, so a size of 5 moves on by 6 bytes.
        at = body + size + (size & 1);
    }
    return fail(haveFormat ? "no sound data" : "no format chunk");
}

}  // namespace sk
