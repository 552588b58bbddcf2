#pragma once

namespace sk {

// The scenes the game loads by name.
class Scenes {
public:
    static constexpr const char* PLAY_SCENE = "PlayScene";
    static constexpr const char* SHOP_SCENE = "ShopScene";
};

}  // namespace sk
