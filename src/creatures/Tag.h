#pragma once

namespace sk {

// Object tags the game tests for.
struct Tag {
    static constexpr const char* SPIDER = "spider";
    static constexpr const char* OBSTACLE = "obstacle";            // a movable prop
    static constexpr const char* CONCEAL_PLACE = "conceal_place";  // a hiding object
    static constexpr const char* COMBUSTIBLE = "combustible";      // flames set it burning
    static constexpr const char* WORM = "worm";                    // a live creature
    static constexpr const char* DETONATOR = "detonator";          // the remote control's collider
    static constexpr const char* SCENE = "scene";                  // room geometry
    static constexpr const char* DEATH_WORM = "deathWorm";         // a dead creature
    static constexpr const char* PLAYER = "Player";
};

}  // namespace sk
