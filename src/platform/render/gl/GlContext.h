#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace sk::gl {

// Which GL context is current. GPU objects remember the context they were made in and are only
// used and deleted while it is current and alive: an asset cached past a window's end, or drawn
// by a second window, must not touch another context's names.
class GlContext {
public:
    static uint32_t Began() {
        alive_.push_back(++last_);
        current_ = last_;
        return last_;
    }
    static void MadeCurrent(uint32_t id) { current_ = id; }
    static void Ended(uint32_t id) {
        alive_.erase(std::remove(alive_.begin(), alive_.end(), id), alive_.end());
        if (current_ == id) current_ = 0;
    }
    static uint32_t generation() { return current_; }
    static bool Owns(uint32_t id) {
        return id != 0 && id == current_ && std::find(alive_.begin(), alive_.end(), id) != alive_.end();
    }

private:
    static inline uint32_t last_ = 0;
    static inline uint32_t current_ = 0;
    static inline std::vector<uint32_t> alive_;
};

}  // namespace sk::gl
