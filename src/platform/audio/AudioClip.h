#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sk {

// A sound: 16-bit PCM, mono or stereo, loaded from a WAV or an Ogg Vorbis file in the resource
// store (Resources::Load<AudioClip>("Sounds/tap")).
class AudioClip {
public:
    std::string name;

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(data_.size() / (channels_ > 0 ? channels_ : 1)); }  // per channel
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    const std::vector<int16_t>& data() const { return data_; }  // interleaved

    // Null, with one error line naming `label`, when the bytes are not a WAV file we can play.
    static std::shared_ptr<AudioClip> FromWav(const std::string& bytes, const std::string& label);
    static std::shared_ptr<AudioClip> FromOgg(const std::string& bytes, const std::string& label);
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels, std::vector<int16_t> data);

private:
    int frequency_ = 0;
    int channels_ = 0;
    std::vector<int16_t> data_;
};

}  // namespace sk
