#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace sk {

// A button's way to another scene, named in the scene that holds it (the shop's way back).
class SceneLink : public Behaviour {
public:
    std::string sceneName;

    void Load();
};

}  // namespace sk
