#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace sk {

// The boot scene's start-up: login marks, the SDKs, then the play scene.
class Prepare : public Behaviour {
public:
    void Start() override;
    void FirstLoginMark();
    void LoginMark();

    // Local time as 100-ns ticks since 0001-01-01 UTC with the local-kind marker bit set, in decimal.
    static std::string LoginTimeText(int64_t unixMicroseconds);
};

}  // namespace sk
