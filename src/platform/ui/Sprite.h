#pragma once
#include <memory>
#include <string>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sk {

class Texture;

// A picture for interface images: a rectangle of a texture. Loaded from a PNG in the resource
// store (Resources::Load<Sprite>("WormSprites/spider")); a sidecar "<name>.json" next to it may
// give the slicing border in pixels, {"border": [left, bottom, right, top]}. A render texture
// document loads as a sprite too, showing a camera's picture in a panel.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;       // pixels of the texture; x, y from its top-left corner
    Vector4 border;  // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100;

    Vector2 size() const { return rect.size(); }
    // Texture coordinates (u right, v down) of a point given as a fraction of the sprite,
    // (0, 0) its bottom-left and (1, 1) its top-right.
    Vector2 UvAt(Vector2 fraction) const;

    // The whole texture when `rect` is empty.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {}, Vector4 border = {});
    // The file's sprite (with its sidecar), or null with one error line naming the file.
    static std::shared_ptr<Sprite> LoadFile(const std::string& file, const std::string& name);
};

}  // namespace sk
