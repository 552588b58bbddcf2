#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/math/Vector2.h"

namespace sk {

class Sprite;

// How an image fills its rectangle.
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.

// A sprite (or a plain colour when it has none) in its rectangle.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    // One piece of the image: four corners in the rectangle's local space, bottom-left,
    // bottom-right, top-right, top-left, each with its place in the sprite as a fraction
    // ((0, 0) the sprite's bottom-left). A piece that repeats a corner is a triangle (radial fill).
    struct Piece {
        Vector2 pos[4];
        Vector2 frac[4];
    };
    std::vector<Piece> BuildPieces() const;
    // BuildPieces, kept until something it reads changes.
    const std::vector<Piece>& pieces() const;

    void Draw(UiDrawList& list, float alpha) const override;

private:
    // What the pieces were built from, compared exactly: the rectangle, the pivot, the sprite's
    // size, border and pixels per unit, the fill amount; the sprite, the kinds and switches.
    struct PieceInputs {
        std::array<float, 14> numbers{};
        const Sprite* sprite = nullptr;
        std::array<int, 5> kinds{};
        bool operator==(const PieceInputs&) const = default;
    };
    mutable std::vector<Piece> pieces_;
    mutable std::optional<PieceInputs> piecesFrom_;
};

}  // namespace sk
