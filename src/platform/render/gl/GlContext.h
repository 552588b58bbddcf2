#pragma once
#include <cstdint>

namespace sk::gl {

// Which GL context is current. GPU objects remember the context they were made in and are only
// deleted while it lives: an asset cached past the window's end must not call into a dead context.
class GlContext {
public:
    static void Began() {
        ++generation_;
        alive_ = true;
    }
    static void Ended() { alive_ = false; }
    static uint32_t generation() { return generation_; }
    static bool Owns(uint32_t generation) { return alive_ && generation == generation_; }

private:
    static inline uint32_t generation_ = 0;
    static inline bool alive_ = false;
};

}  // namespace sk::gl
