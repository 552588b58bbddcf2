#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

// The ears of the scene, on the main camera. Sound is 2D: the listener's place does not matter,
// but with no enabled listener nothing is heard.
class AudioListener : public Behaviour {
public:
    static inline float volume = 1;  // master gain
    static inline bool pause = false;  // holds every voice where it is (the game's pause)

    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;

    static bool anyActive();
};

}  // namespace sk
