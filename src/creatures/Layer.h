#pragma once

namespace sk {

// Physics layer numbers of the project. Only the collision settings between layers (assets)
// give them meaning: no ray cast filters by layer.
struct Layer {
    static constexpr int WALL = 8;
    static constexpr int SCENE = 9;
    static constexpr int SPIDER = 10;        // copies left by a dead big creature
    static constexpr int MODEL = 14;         // displayed 3D models
    static constexpr int WALL_SPIDER = 15;   // creatures placed on a wall
    static constexpr int DEATH_WROM = 16;    // dead creatures
};

}  // namespace sk
