#pragma once
#include <string>

#include "platform/math/Matrix4x4.h"

namespace sk {
class GameObject;
}

namespace sk::tools {

// What one level map shows: the room (as the play scene holds it) and the level's region
// template placed where the game places it.
struct LevelMapInput {
    std::string title;               // "Level 3 (record 3): Level_3 in room 1"
    const GameObject* room = nullptr;
    const GameObject* region = nullptr;  // the template's root
    Matrix4x4 regionToWorld = Matrix4x4::identity;
    float verticalFov = 60;          // the main camera's, in degrees
    float aspect = 720.0f / 1280.0f; // the reference portrait screen
};

// Draws the level seen from above (x to the right, z up the picture): furniture outlines,
// every path by kind with its spawn points, the viewpoints with their view cones and the
// hiding places, with a legend and a list of the waves. False when the file cannot be written.
bool DrawLevelMap(const LevelMapInput& input, const std::string& file);

}  // namespace sk::tools
