/*
 * Builds an image as a list of four-cornered pieces and draws each as one quad. BuildPieces picks
 * the shape by type: one stretched box, up to nine boxes around the sprite's borders, or a partial
 * fill. A piece holds positions in the rectangle's local space and fractions of the sprite, so
 * moving the object or changing its colour needs no rebuild. Draw asks pieces() for the list,
 * which is rebuilt only when its inputs change, and then applies the transform, the texture
 * coordinates and the colour.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace sk {

SK_ENUM(ImageType, {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
SK_ENUM(FillMethod, {{"Horizontal", FillMethod::Horizontal},
                     {"Vertical", FillMethod::Vertical},
                     {"Radial360", FillMethod::Radial360}});

SK_COMPONENT(Image, Graphic) {
    r.Field("sprite", &Image::sprite);
    r.Field("imageType", &Image::type);  // "type" names the component in documents
    r.Field("fillMethod", &Image::fillMethod);
    r.Field("fillAmount", &Image::fillAmount);
    r.Field("fillOrigin", &Image::fillOrigin);
    r.Field("fillClockwise", &Image::fillClockwise);
    r.Field("preserveAspect", &Image::preserveAspect);
}

namespace {

using Piece = Image::Piece;

// A piece over part of `r`, showing the sprite fractions [f0, f1].
Piece Box(Vector2 p0, Vector2 p1, Vector2 f0, Vector2 f1) {
    // Corners run bottom-left, bottom-right, top-right, top-left, and the fractions follow the
    // same order.
    return Piece{{{p0.x, p0.y}, {p1.x, p0.y}, {p1.x, p1.y}, {p0.x, p1.y}},
                 {{f0.x, f0.y}, {f1.x, f0.y}, {f1.x, f1.y}, {f0.x, f1.y}}};
}

// The part of the rectangle that keeps the sprite's proportions, placed by the pivot.
Rect FitAspect(Rect r, Vector2 spriteSize, Vector2 pivot) {
    // Empty sizes would divide by zero below, so the rectangle is returned as it is.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float ratio = spriteSize.x / spriteSize.y;
    // A sprite twice as wide as high in a 100x100 rectangle keeps the width and gets height 50; a
    // pivot y of 0.5 moves it up by 25, leaving equal gaps.
    if (ratio > r.width / r.height) {
        float h = r.width / ratio;
        return Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
    }
    float w = r.height * ratio;
    return Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
}

// Cuts the rectangle into a 3x3 grid: corners keep the border size, edges stretch along one axis
// and the centre along both.
void Sliced(Rect r, const Sprite& sprite, std::vector<Piece>& out) {
    Vector2 size = sprite.size();
    // Interface units per sprite pixel: 100 pixels per unit gives 1 and 50 gives 2, while zero or
    // less counts as 100.
    float unit = 100.0f / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f);
    Vector4 b = sprite.border;
    float l = b.x * unit, bo = b.y * unit, rt = b.z * unit, t = b.w * unit;
    // Borders wider than the rectangle shrink together.
    if (l + rt > r.width && l + rt > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and meet
        // without overlapping.
        float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (bo + t > r.height && bo + t > 0) {
        float k = r.height / (bo + t);
        bo *= k;
        t *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    // The fractions come from the unscaled borders in pixels, so a shrunken corner still shows its
    // whole part of the sprite. A left border of 16 on a 64-pixel sprite ends at 0.25.
    float us[4] = {0, b.x / size.x, 1 - b.z / size.x, 1};
    float vs[4] = {0, b.y / size.y, 1 - b.w / size.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A missing border, or a middle squeezed to nothing, leaves a cell without area, which
            // is skipped.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            out.push_back(Box({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
        }
}

// Shows part of the sprite by cutting the box and the fractions alike, so the picture is revealed
// and not squashed. Origin 1 fills from the right or top, any other value from the left or bottom.
void FillLinear(Rect r, FillMethod method, int origin, float amount, std::vector<Piece>& out) {
    Vector2 p0 = r.min(), p1 = r.max(), f0 = Vector2::zero, f1 = Vector2::one;
    int axis = method == FillMethod::Horizontal ? 0 : 1;
    float length = (p1[axis] - p0[axis]) * amount;
    if (origin == 1) {
        // With a width of 200 and an amount of 0.25, the box covers the last 50 units and shows
        // the fractions from 0.75 to 1.
        p0[axis] = p1[axis] - length;
        f0[axis] = 1 - amount;
    } else {
        p1[axis] = p0[axis] + length;
        f1[axis] = amount;
    }
    out.push_back(Box(p0, p1, f0, f1));
}

// A fan from the centre, swept from the origin side by amount x 360 degrees. Angles are taken in
// the rectangle's own proportions (a wide image sweeps its corners at 45 degrees).
void FillRadial(Rect r, int origin, bool clockwise, float amount, std::vector<Piece>& out) {
    // Origins 0 to 3 start at the middle of the bottom, right, top and left edge; other values are
    // clamped to that range.
    static const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Vector2 start = starts[std::clamp(origin, 0, 3)];
    // Positive angles turn counter-clockwise with y up, so a clockwise sweep negates them: from
    // the bottom it goes to the left edge first.
    double sign = clockwise ? -1.0 : 1.0;
    auto edgePoint = [&](double degrees) {
        double a = degrees * 3.14159265358979323846 / 180.0 * sign;
        double x = start.x * std::cos(a) - start.y * std::sin(a);
        double y = start.x * std::sin(a) + start.y * std::cos(a);
        // Dividing by the larger coordinate pushes the point from the circle out to the edge of
        // the square from -1 to 1: at 45 degrees (0.707, 0.707) becomes (1, 1).
        double m = std::max(std::abs(x), std::abs(y));
        return Vector2(static_cast<float>(x / m), static_cast<float>(y / m));
    };
    double total = amount * 360.0;
    std::vector<Vector2> rim{edgePoint(0)};
    // The sweep starts at the middle of an edge, so the corners lie at 45, 135, 225 and 315
    // degrees. Each one passed needs its own rim point, or a triangle would cut it off. An amount
    // of 0.5 gives points at 0, 45, 135 and 180, thus three pieces.
    for (double corner = 45; corner < total; corner += 90) rim.push_back(edgePoint(corner));
    rim.push_back(edgePoint(total));
    Vector2 c = r.center(), half = r.size() * 0.5f;
    auto place = [&](Vector2 n) { return Vector2(c.x + n.x * half.x, c.y + n.y * half.y); };
    auto frac = [](Vector2 n) { return Vector2((n.x + 1) * 0.5f, (n.y + 1) * 0.5f); };
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        Vector2 a = rim[i], b = rim[i + 1];
        // The last corner is repeated, which makes the quad a triangle from the centre.
        out.push_back(Piece{{place({0, 0}), place(a), place(b), place(b)},
                            {frac({0, 0}), frac(a), frac(b), frac(b)}});
    }
}

}  // namespace

std::vector<Image::Piece> Image::BuildPieces() const {
    std::vector<Piece> out;
    RectTransform* rt = rectTransform();
    if (!rt) return out;
    Rect r = rt->rect();
    // Sliced images ignore preserveAspect, since their borders already keep their size while the
    // middle stretches.
    bool keepAspect = preserveAspect && sprite && type != ImageType::Sliced;
    if (keepAspect) r = FitAspect(r, sprite->size(), rt->pivot());
    switch (type) {
        case ImageType::Sliced:
            if (sprite && sprite->border != Vector4()) {
                Sliced(r, *sprite, out);
                break;
            }
            out.push_back(Box(r.min(), r.max(), Vector2::zero, Vector2::one));
            break;
        case ImageType::Filled: {
            float amount = std::clamp(fillAmount, 0.0f, 1.0f);
            // Nothing is filled, so the list stays empty and Draw adds no quads.
            if (amount <= 0) break;
            // A full radial fill needs no fan: it goes through FillLinear with amount 1, which
            // gives a single box over the whole rectangle.
            if (fillMethod == FillMethod::Radial360 && amount < 1) FillRadial(r, fillOrigin, fillClockwise, amount, out);
            else FillLinear(r, fillMethod == FillMethod::Radial360 ? FillMethod::Horizontal : fillMethod,
                            fillOrigin, amount, out);
            break;
        }
        case ImageType::Simple: out.push_back(Box(r.min(), r.max(), Vector2::zero, Vector2::one)); break;
    }
    return out;
}

const std::vector<Image::Piece>& Image::pieces() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Vector2 pivot = rt ? rt->pivot() : Vector2();
    Rect sr = sprite ? sprite->rect : Rect();
    Vector4 border = sprite ? sprite->border : Vector4();
    float perUnit = sprite ? sprite->pixelsPerUnit : 0;
    // Whatever BuildPieces reads must be part of this key, or a change to it would leave the old
    // pieces in use. The position of the sprite's rect is left out because pieces hold only
    // fractions of it, which Draw turns into texture coordinates.
    PieceInputs now{{r.x, r.y, r.width, r.height, pivot.x, pivot.y, sr.width, sr.height, border.x, border.y, border.z,
                     border.w, perUnit, fillAmount},
                    sprite.get(),
                    {static_cast<int>(type), static_cast<int>(fillMethod), fillOrigin, fillClockwise, preserveAspect}};
    if (!piecesFrom_ || !(*piecesFrom_ == now)) {
        pieces_ = BuildPieces();
        piecesFrom_ = now;
    }
    return pieces_;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // A sprite 200 pixels wide at 50 pixels per unit becomes 400 units wide, by the same rule that
    // sizes the borders in Sliced.
    float unit = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->size().x * unit);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->size().y * unit);
}

void Image::Draw(UiDrawList& list, float alpha) const {
    Color c = color * tint();
    // The colour's alpha, the tint's and the groups' multiply: 0.8, 1 and 0.5 give 0.4. At zero or
    // below, the return comes before any pieces are built.
    c.a *= alpha;
    if (c.a <= 0) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
    for (const Piece& p : pieces()) {
        Vector2 corners[4], uvs[4];
        for (int i = 0; i < 4; ++i) {
            // The transform is applied at each draw, so the cached local pieces follow a moved,
            // turned or scaled object.
            corners[i] = Vector2(m.MultiplyPoint3x4({p.pos[i].x, p.pos[i].y, 0}));
            uvs[i] = sprite ? sprite->UvAt(p.frac[i]) : Vector2(p.frac[i].x, 1 - p.frac[i].y);
        }
        list.AddQuad(corners, uvs, c, texture);
    }
}

}  // namespace sk
