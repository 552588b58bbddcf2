// Draws the interface sprites (buttons, icons, switches, markers) and the pictures of creatures,
// weapons and rooms (icons and unlock silhouettes) as PNG files.
// Usage: spritegen ASSETS_DIR   (writes UISprites/ and WormSprites/ under it; wormSprites is a
// committed link to WormSprites)
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Colour with straight alpha: r, g and b are not multiplied by a, so blending code has to weight
// them by alpha and divide it out again, as Canvas::Fill does. Channels nominally run from 0 to 1;
// Save clamps them before they become bytes.
struct Rgba {
    float r, g, b, a;
};

// Takes 0xRRGGBB with the alpha apart. For example 0xFF6B6B gives r = 255/255 = 1 and g = b =
// 107/255, about 0.42.
Rgba Hex(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

// Alpha is interpolated along with the colour, so a gradient may fade as well. t is not limited
// here; Vertical clamps it first.
Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Signed distance in pixels: negative inside.
using Sdf = std::function<float(float x, float y)>;
// Colour of a shape at a point (flat or gradient).
using Paint = std::function<Rgba(float x, float y)>;

// Lets a plain colour go through the same Fill as a gradient.
Paint Flat(Rgba c) {
    return [c](float, float) { return c; };
}

// Top-to-bottom gradient over [y0, y1] (y grows downwards in image rows).
Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    // The clamp holds the end colours outside the range: with y0 = 8 and y1 = 100, row 54 is an
    // even mix, while rows above 8 stay pure top. y0 and y1 must differ because their difference
    // is the divisor.
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// An exact distance, which Fill needs for an edge one pixel wide.
Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// r is the middle of the stroke, not its outer edge: radius 32 with width 4 covers distances 30 to
// 34 from the centre.
Sdf Ring(float cx, float cy, float r, float width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; };
}

// hw and hh are half sizes with the rounding included, so a larger radius cuts into the corners
// and does not grow the box. Keep radius at or below the smaller half size, or the shape stops
// reaching its stated extent. A radius equal to the smaller half size gives half-circle ends.
Sdf RoundBox(float cx, float cy, float hw, float hh, float radius) {
    return [=](float x, float y) {
        // Folds the point into one quadrant and measures it against an inner box that is smaller
        // by radius on each side.
        float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // Outside the inner box the hypot term is the distance to it, and inside it the larger
        // (negative) q takes over. Taking off radius then moves the outline outwards to the
        // rounded edge. At the centre of a box with half sizes 120 and 46 and radius 30, q is
        // (-90, -16), so the result is -16 - 30 = -46, the distance to the nearer side.
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// A stroke with round ends: width is the full thickness, and the ends reach width / 2 beyond the
// two points. The points must differ, since the squared length is a divisor.
Sdf Segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // Projects the point on the line as a fraction of its length; clamping to 0..1 makes
        // points beyond an end measure to that end, which rounds it.
        float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * h, py - dy * h) - width * 0.5f;
    };
}

// Convex polygon, points in order (either winding).
Sdf Polygon(std::vector<std::pair<float, float>> pts) {
    // The size of the result comes from the nearest edge and its sign from a side test against
    // each edge. The side test holds for convex outlines only, so Arrow and Star put their notched
    // shapes together from convex pieces.
    return [pts](float x, float y) {
        float d = 1e9f;
        bool left = true, right = true;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [ax, ay] = pts[i];
            auto [bx, by] = pts[(i + 1) % pts.size()];
            float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
            float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            d = std::min(d, std::hypot(px - dx * h, py - dy * h));
            // The sign tells on which side of this edge the point lies. Inside a convex polygon
            // the sign is the same for each edge, whichever way the points run, hence two flags.
            // For the triangle (50,36), (92,62), (50,88) and the point (64,62) the three products
            // are all 728, so left stays true; the nearest edge is x = 50, and the result is -14.
            float cross = dx * py - dy * px;
            if (cross < 0) left = false;
            if (cross > 0) right = false;
        }
        return (left || right) ? -d : d;
    };
}

// The nearer shape wins. The operands are captured by value, so s = Union(s, part) is fine: the
// new function owns a copy of the old s and does not refer to the variable being replaced.
Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Keeps the points inside a and outside b; negating b's distance turns it inside out. The order of
// the arguments matters.
Sdf Subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// A picture built up in layers: each Fill or Shadow blends over what earlier calls left, so the
// order of calls is the stacking order. Coordinates are in pixels from the top left, with y
// growing downwards.
class Canvas {
public:
    // Starts fully transparent, so whatever no shape covers stays clear in the saved PNG.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), Rgba{0, 0, 0, 0}) {}

    // Paints a shape over what is there, anti-aliased by its distance field.
    void Fill(const Sdf& sdf, const Paint& paint) {
        // Evaluates the distance function at each pixel of the canvas, so the cost grows with the
        // canvas area times the number of parts in the shape.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Samples at the pixel's centre. An edge at a whole coordinate then falls between
                // two samples, at half a pixel from each, and comes out sharp.
                float fx = x + 0.5f, fy = y + 0.5f;
                // Turns distance into coverage over one pixel: -0.5 or less is full, 0 is half and
                // 0.5 or more is none. This relies on distances being in canvas pixels, so a
                // function that scales a shape must scale its distance too.
                float cover = std::clamp(0.5f - sdf(fx, fy), 0.0f, 1.0f);
                if (cover <= 0) continue;
                Rgba src = paint(fx, fy);
                src.a *= cover;
                Rgba& dst = px_[static_cast<size_t>(y * w_ + x)];
                // Source-over blending with straight alpha. A half-opaque source over a
                // half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour is two thirds
                // source (0.5 / 0.75).
                float a = src.a + dst.a * (1 - src.a);
                // A fully transparent paint over an empty pixel would otherwise divide by zero
                // below.
                if (a <= 0) continue;
                dst = {(src.r * src.a + dst.r * dst.a * (1 - src.a)) / a, (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a,
                       (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a, a};
            }
    }
    // Shorthand for a single colour.
    void Fill(const Sdf& sdf, Rgba c) { Fill(sdf, Flat(c)); }

    // A soft drop shadow under a shape.
    void Shadow(const Sdf& sdf, float dy, float blur, float alpha) {
        // Blends black over the picture as it stands, the shape's own area included, so it has to
        // be called before the shape itself is filled. blur is a divisor and must not be zero.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Looking up the shape dy higher moves the shadow down by dy.
                float d = sdf(x + 0.5f, y + 0.5f - dy);
                // The fade is centred on the outline: full strength blur / 2 inside it, half on it
                // and nothing blur / 2 outside. With blur 8 and alpha 0.35, the outline itself
                // gets 0.175.
                float a = alpha * std::clamp(1 - (d + blur * 0.5f) / blur, 0.0f, 1.0f);
                if (a <= 0) continue;
                Rgba& dst = px_[static_cast<size_t>(y * w_ + x)];
                // The shadow is black and adds no colour of its own; it only raises the alpha and
                // dims what was there. a is above zero here, so oa is too.
                float oa = a + dst.a * (1 - a);
                dst = {dst.r * dst.a * (1 - a) / oa, dst.g * dst.a * (1 - a) / oa, dst.b * dst.a * (1 - a) / oa, oa};
            }
    }

    // Returns false when the PNG cannot be written. It creates no directories, so the target one
    // has to exist beforehand.
    bool Save(const std::string& path) const {
        std::vector<uint8_t> bytes(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            const Rgba& p = px_[i];
            // Clamped before the conversion, since a value outside 0..255 would not fit the byte;
            // lround picks the nearest step where a plain cast would cut the fraction off.
            bytes[i * 4 + 0] = static_cast<uint8_t>(std::lround(std::clamp(p.r, 0.0f, 1.0f) * 255));
            bytes[i * 4 + 1] = static_cast<uint8_t>(std::lround(std::clamp(p.g, 0.0f, 1.0f) * 255));
            bytes[i * 4 + 2] = static_cast<uint8_t>(std::lround(std::clamp(p.b, 0.0f, 1.0f) * 255));
            bytes[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255));
        }
        // Four channels with tightly packed rows, hence a stride of w_ * 4 bytes. The library
        // returns 0 on failure.
        return stbi_write_png(path.c_str(), w_, h_, 4, bytes.data(), w_ * 4) != 0;
    }

    int w() const { return w_; }
    int h() const { return h_; }

private:
    int w_, h_;
    // Row by row from the top: pixel (x, y) is at y * w_ + x.
    std::vector<Rgba> px_;
};

// Shared by the drawing functions below. The symbols are opaque white, so their overlapping parts
// show no seams.
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kInk = Hex(0x2B2D42);

// A glossy rounded button face in one hue.
Canvas Button(uint32_t top, uint32_t bottom, uint32_t edge) {
    // The face spans y 8 to 100, and its shadow ends by y 109 (5 lower, plus half the blur of 8),
    // inside the 112 rows. Moving the face down or enlarging the blur can cut the shadow off.
    Canvas c(256, 112);
    auto body = RoundBox(128, 54, 120, 46, 30);
    c.Shadow(body, 5, 8, 0.35f);
    // The same box 6 pixels lower, painted before the face, so that only its bottom strip shows (y
    // 100 to 106) as the button's thickness.
    c.Fill(RoundBox(128, 60, 120, 46, 30), Hex(edge));
    c.Fill(body, Vertical(Hex(top), Hex(bottom), 8, 100));
    // The gloss: a faint white band over the upper part of the face.
    c.Fill(RoundBox(128, 30, 100, 12, 12), Hex(0xFFFFFF, 0.25f));
    return c;
}

// A round icon badge with a symbol drawn on top by `symbol`.
Canvas Badge(uint32_t top, uint32_t bottom, const std::function<void(Canvas&)>& symbol) {
    // The symbol functions work in this canvas's coordinates and are laid out around the disc's
    // centre, (64, 62). Moving the disc means moving every symbol.
    Canvas c(128, 128);
    auto disc = Circle(64, 62, 54);
    c.Shadow(disc, 4, 8, 0.35f);
    // A darker disc 4 pixels lower, covered by the main disc except for a thin crescent below it.
    c.Fill(Circle(64, 66, 54), Hex(0x000000, 0.25f));
    c.Fill(disc, Vertical(Hex(top), Hex(bottom), 8, 116));
    c.Fill(Ring(64, 62, 50, 3), Hex(0xFFFFFF, 0.35f));
    // Called last, so that neither the gradient nor the light ring covers the symbol.
    symbol(c);
    return c;
}

// The darker disc 4 pixels lower shows as the coin's edge and ends at y 93, inside the 96 rows.
// The later fills add the inner ring, the bar in the middle and a highlight at the upper left.
Canvas Coin() {
    Canvas c(96, 96);
    c.Fill(Circle(48, 51, 42), Hex(0xB7791F));
    c.Fill(Circle(48, 47, 42), Vertical(Hex(0xFFE17A), Hex(0xF2A81D), 6, 90));
    c.Fill(Ring(48, 47, 32, 4), Hex(0xC98A15));
    c.Fill(RoundBox(48, 47, 7, 18, 4), Hex(0xC98A15));
    c.Fill(Circle(36, 32, 7), Hex(0xFFFFFF, 0.55f));
    return c;
}

// Both states share the track and the canvas size, so that one picture can replace the other
// without a jump.
Canvas Switch(bool on) {
    Canvas c(160, 80);
    auto track = RoundBox(80, 40, 72, 30, 30);
    c.Fill(track, on ? Vertical(Hex(0x5EE08A), Hex(0x22A355), 10, 70) : Vertical(Hex(0xB8BCC6), Hex(0x8A8F9C), 10, 70));
    // The two knob positions lie 34 pixels either side of the track's centre at x = 80.
    float kx = on ? 114 : 46;
    c.Shadow(Circle(kx, 40, 24), 3, 6, 0.35f);
    c.Fill(Circle(kx, 40, 24), Vertical(kWhite, Hex(0xE3E6EC), 16, 64));
    return c;
}

// Eight spokes, 45 degrees apart, start at the centre and reach 34 + 6.5 = 40.5 pixels with their
// round ends; the part beyond the radius 24 body forms the teeth.
void Gear(Canvas& c) {
    Sdf gear = Circle(64, 62, 24);
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159265f / 4;
        gear = Union(gear, Segment(64, 62, 64 + std::cos(a) * 34, 62 + std::sin(a) * 34, 13));
    }
    // The hole is cut after all the spokes are joined, because each of them runs through the
    // centre and would fill it again. The badge shows through it.
    c.Fill(Subtract(gear, Circle(64, 62, 10)), kWhite);
}

// The handle's round end reaches y 41.5 and so runs into the basket, whose top is at y 40; the two
// look like one piece.
void Cart(Canvas& c) {
    c.Fill(Segment(28, 38, 40, 38, 7), kWhite);
    c.Fill(Polygon({{40, 40}, {98, 40}, {90, 74}, {48, 74}}), kWhite);
    c.Fill(Circle(52, 88, 8), kWhite);
    c.Fill(Circle(86, 88, 8), kWhite);
}

// The spine and the lines of text use the lower colour of the badge that main gives this symbol,
// so they look cut out of the page. Change both colours together.
void Book(Canvas& c) {
    c.Fill(RoundBox(64, 62, 34, 30, 5), kWhite);
    c.Fill(Segment(64, 36, 64, 88, 4), Hex(0x7B4BC9));
    c.Fill(Segment(40, 50, 56, 50, 4), Hex(0x7B4BC9, 0.6f));
    c.Fill(Segment(40, 62, 56, 62, 4), Hex(0x7B4BC9, 0.6f));
    c.Fill(Segment(72, 50, 88, 50, 4), Hex(0x7B4BC9, 0.6f));
    c.Fill(Segment(72, 62, 88, 62, 4), Hex(0x7B4BC9, 0.6f));
}

void Speaker(Canvas& c) {
    c.Fill(Union(RoundBox(38, 62, 10, 12, 2), Polygon({{44, 50}, {66, 32}, {66, 92}, {44, 74}})), kWhite);
    // The polygon covers everything left of x = 66 that the ring can reach, which leaves the right
    // half as a sound wave. A larger ring needs a larger polygon, as in the next line.
    c.Fill(Subtract(Ring(66, 62, 20, 6), Polygon({{66, 20}, {66, 104}, {20, 104}, {20, 20}})), kWhite);
    c.Fill(Subtract(Ring(66, 62, 34, 6), Polygon({{66, 10}, {66, 114}, {10, 114}, {10, 10}})), kWhite);
}

// The speaker without its waves and struck through: sound off, told by shape as well as colour.
void SpeakerOff(Canvas& c) {
    // The same body coordinates as in Speaker; keep them equal, so that the speaker stays put when
    // the icon changes.
    c.Fill(Union(RoundBox(38, 62, 10, 12, 2), Polygon({{44, 50}, {66, 32}, {66, 92}, {44, 74}})), kWhite);
    c.Fill(Segment(76, 48, 102, 76, 7), kWhite);
    c.Fill(Segment(102, 48, 76, 76, 7), kWhite);
}

// The screen is cut out of the body, not painted, and the badge shows through. It sits 2 pixels
// above the body's centre, which leaves 8 pixels of frame above and 12 below. The strokes mirror
// each other about x = 64.
void Vibrate(Canvas& c) {
    c.Fill(Subtract(RoundBox(64, 62, 18, 30, 6), RoundBox(64, 60, 12, 20, 2)), kWhite);
    c.Fill(Segment(34, 48, 34, 76, 5), kWhite);
    c.Fill(Segment(94, 48, 94, 76, 5), kWhite);
    c.Fill(Segment(24, 54, 24, 70, 5), kWhite);
    c.Fill(Segment(104, 54, 104, 70, 5), kWhite);
}

// The corners average to (64, 62), so the triangle balances on the badge's centre although its box
// lies off to the right.
void Play(Canvas& c) { c.Fill(Polygon({{50, 36}, {92, 62}, {50, 88}}), kWhite); }

// Two strokes crossing at (64, 62). They may be filled one after the other because the white is
// opaque.
void Cross(Canvas& c) {
    c.Fill(Segment(44, 42, 84, 82, 12), kWhite);
    c.Fill(Segment(84, 42, 44, 82, 12), kWhite);
}

// The lens's point touches the body's right side, at x = 56 + 26 = 82.
void Video(Canvas& c) {
    c.Fill(RoundBox(56, 62, 26, 20, 6), kWhite);
    c.Fill(Polygon({{82, 62}, {100, 46}, {100, 78}}), kWhite);
}

void Retry(Canvas& c) {
    // The triangle opens a gap of about 44 degrees in the ring, from straight right upwards; the
    // arrowhead below sits at the gap's upper end.
    c.Fill(Subtract(Ring(64, 64, 26, 10), Polygon({{64, 64}, {110, 20}, {110, 64}})), kWhite);
    c.Fill(Polygon({{80, 30}, {104, 36}, {86, 54}}), kWhite);
}

void PauseBars(Canvas& c) {
    // The bars lie 14 pixels either side of x = 64.
    c.Fill(RoundBox(50, 62, 9, 26, 3), kWhite);
    c.Fill(RoundBox(78, 62, 9, 26, 3), kWhite);
}

// The first-run hint's pointing hand: a white glove with a dark rim, finger up.
Canvas HintHand() {
    Canvas c(160, 160);
    // Palm, pointing finger, two folded fingers and the thumb are joined into one shape before
    // filling, so the dark rim follows the whole hand and does not run between its parts.
    Sdf hand = Union(RoundBox(84, 108, 34, 32, 16), RoundBox(62, 50, 11, 34, 11));
    hand = Union(hand, RoundBox(86, 82, 9, 14, 9));
    hand = Union(hand, RoundBox(106, 86, 9, 12, 9));
    hand = Union(hand, Segment(52, 112, 34, 90, 12));
    c.Shadow(hand, 4, 8, 0.45f);
    c.Fill(hand, kInk);
    // The same parts at the same centres, each box 4 pixels less in both half sizes, which leaves
    // a 4 pixel rim. The thumb is 5 wide against 12, so its rim is 3.5. A part moved in one shape
    // has to move in the other.
    Sdf glove = Union(RoundBox(84, 108, 30, 28, 13), RoundBox(62, 50, 7, 30, 7));
    glove = Union(glove, RoundBox(86, 82, 5, 10, 5));
    glove = Union(glove, RoundBox(106, 86, 5, 8, 5));
    glove = Union(glove, Segment(52, 112, 34, 90, 5));
    c.Fill(glove, Vertical(Hex(0xFFFFFF), Hex(0xDCE2EC), 16, 140));
    // Centred near the fingertip and drawn last, so the ring passes over the finger.
    c.Fill(Ring(62, 20, 14, 4), Hex(0xFFFFFF, 0.8f));  // the touch
    return c;
}

// The colour-blind-safe indicator: a blue disc with a white rim (a circle, not a triangle).
Canvas WarningSafe() {
    // The rim is what the blue disc leaves of the white one: 42 - 35 = 7 pixels.
    Canvas c(96, 96);
    c.Shadow(Circle(48, 48, 42), 3, 6, 0.4f);
    c.Fill(Circle(48, 48, 42), kWhite);
    c.Fill(Circle(48, 48, 35), Vertical(Hex(0x3D8BD9), Hex(0x0B4F9C), 12, 84));
    c.Fill(Segment(48, 26, 48, 54, 10), kWhite);
    c.Fill(Circle(48, 68, 6), kWhite);
    return c;
}

// Its arrow: a white double chevron with a dark rim, told apart from the red triangle by shape.
Canvas ArrowSafe() {
    Canvas c(96, 96);
    // Each chevron is two strokes that share the point at x = 48; the second lies 30 pixels below
    // the first.
    Sdf chevrons = Union(Union(Segment(18, 50, 48, 16, 9), Segment(48, 16, 78, 50, 9)),
                         Union(Segment(18, 80, 48, 46, 9), Segment(48, 46, 78, 80, 9)));
    c.Shadow(chevrons, 3, 6, 0.4f);
    // The same centre lines at width 14 against 9, so 2.5 pixels of rim show on each side. It has
    // to come before the white fill, which would otherwise be hidden.
    c.Fill(Union(Union(Segment(18, 50, 48, 16, 14), Segment(48, 16, 78, 50, 14)),
                 Union(Segment(18, 80, 48, 46, 14), Segment(48, 46, 78, 80, 14))), kInk);
    c.Fill(chevrons, kWhite);
    return c;
}

Canvas Arrow() {
    Canvas c(96, 96);
    // The arrowhead has a notch at (48, 56) and is not convex, so it is split along x = 48 into
    // two triangles. Pixel centres next to the split lie half a pixel inside one triangle or the
    // other and get full coverage, so no seam shows.
    auto tri = Union(Polygon({{48, 10}, {48, 56}, {10, 70}}), Polygon({{48, 10}, {86, 70}, {48, 56}}));
    c.Shadow(tri, 3, 6, 0.4f);
    c.Fill(tri, Vertical(Hex(0xFF6B6B), Hex(0xD62828), 10, 70));
    return c;
}

// Everything drawn inside the triangle is opaque ink, so the mark keeps its contrast over both
// ends of the gradient.
Canvas Warning() {
    Canvas c(96, 96);
    auto tri = Polygon({{48, 8}, {90, 84}, {6, 84}});
    c.Shadow(tri, 3, 6, 0.4f);
    c.Fill(tri, Vertical(Hex(0xFFD166), Hex(0xF3A712), 8, 84));
    c.Fill(Segment(48, 34, 48, 60, 10), kInk);
    c.Fill(Circle(48, 72, 6), kInk);
    return c;
}

// The ring round a creature about to attack: white with a dark rim, tinted by the game, so its
// pulsing size tells the warning without the colour.
Canvas WarningRing() {
    Canvas c(128, 128);
    // Wider than the white ring by 3, so 1.5 pixels of dark rim show on either side of it.
    c.Fill(Ring(64, 64, 54, 9), Hex(0x15171F, 0.6f));
    c.Fill(Ring(64, 64, 54, 6), kWhite);
    // Four beads at quarter turns. They reach 54 + 9 = 63 pixels from the centre of a canvas that
    // has 64, so a larger ring or bead would be clipped.
    for (int i = 0; i < 4; ++i) {
        float a = i * 1.5707963f;
        float x = 64 + std::cos(a) * 54, y = 64 + std::sin(a) * 54;
        c.Fill(Circle(x, y, 9), kWhite);
    }
    return c;
}

Canvas Crosshair() {
    Canvas c(96, 96);
    // The ticks below cross this ring, and both are drawn at alpha 0.9; where they overlap, the
    // alpha rises to 0.9 + 0.9 * 0.1 = 0.99.
    c.Fill(Ring(48, 48, 30, 5), Hex(0xFFFFFF, 0.9f));
    c.Fill(Segment(48, 4, 48, 24, 4), Hex(0xFFFFFF, 0.9f));
    c.Fill(Segment(48, 72, 48, 92, 4), Hex(0xFFFFFF, 0.9f));
    c.Fill(Segment(4, 48, 24, 48, 4), Hex(0xFFFFFF, 0.9f));
    c.Fill(Segment(72, 48, 92, 48, 4), Hex(0xFFFFFF, 0.9f));
    c.Fill(Circle(48, 48, 4), Hex(0xFF4D4D));
    return c;
}

Canvas Panel(uint32_t top, uint32_t bottom) {
    Canvas c(128, 128);
    auto box = RoundBox(64, 62, 58, 56, 26);
    c.Shadow(box, 4, 8, 0.4f);
    c.Fill(box, Vertical(Hex(top), Hex(bottom), 6, 118));
    // A light border 5 pixels wide, made by cutting a smaller box out of the panel's own outline.
    // The first box repeats the numbers of box and has to follow them.
    c.Fill(Subtract(RoundBox(64, 62, 58, 56, 26), RoundBox(64, 62, 53, 51, 22)), Hex(0xFFFFFF, 0.25f));
    return c;
}

// The radius equals the half height, which gives half-circle ends; 2 pixels stay clear all round
// for the smooth edge.
Canvas Pill(uint32_t rgb, float alpha) {
    Canvas c(128, 64);
    c.Fill(RoundBox(64, 32, 62, 30, 30), Hex(rgb, alpha));
    return c;
}

Canvas Star(uint32_t top, uint32_t bottom) {
    Canvas c(128, 128);
    const float pi = 3.14159265f, inner = 24, outer = 58;
    // Lies wholly inside the star. It covers the lines where neighbouring points meet, which would
    // otherwise be drawn at partial coverage.
    Sdf star = Circle(64, 68, inner);
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 degrees, which is straight up because y grows downwards, and goes round in
        // steps of 72 degrees. The top point ends at y = 68 - 58 = 10, where the gradient starts.
        float a = -pi / 2 + i * 2 * pi / 5;
        float l = a - pi / 5, r = a + pi / 5;
        // One point of the star as a convex kite: the centre, an inner corner 36 degrees before
        // the tip, the tip, and an inner corner 36 degrees after it. Neighbouring kites share the
        // inner corners. The star as a whole is not convex, so Polygon could not draw it in one
        // piece.
        star = Union(star, Polygon({{64, 68},
                                    {64 + std::cos(l) * inner, 68 + std::sin(l) * inner},
                                    {64 + std::cos(a) * outer, 68 + std::sin(a) * outer},
                                    {64 + std::cos(r) * inner, 68 + std::sin(r) * inner}}));
    }
    c.Shadow(star, 3, 6, 0.35f);
    c.Fill(star, Vertical(Hex(top), Hex(bottom), 10, 120));
    return c;
}

Canvas JoystickBase() {
    Canvas c(192, 192);
    // Black at a quarter strength, so what lies behind the disc still shows.
    c.Fill(Circle(96, 96, 90), Hex(0x000000, 0.25f));
    c.Fill(Ring(96, 96, 86, 5), Hex(0xFFFFFF, 0.55f));
    return c;
}

Canvas JoystickKnob() {
    Canvas c(96, 96);
    // Both ends of the gradient carry alpha 0.9; Mix blends alpha too, so the knob is evenly
    // translucent.
    c.Fill(Circle(48, 48, 40), Vertical(Hex(0xFFFFFF, 0.9f), Hex(0xC9CED8, 0.9f), 8, 88));
    return c;
}

// The empty and the filled bar come from the same outline and differ in colour only, so they
// coincide when drawn at the same place and size.
Canvas Bar(uint32_t top, uint32_t bottom) {
    Canvas c(256, 40);
    c.Fill(RoundBox(128, 20, 124, 16, 16), Vertical(Hex(top), Hex(bottom), 4, 36));
    return c;
}


// ---- creatures, weapons and rooms: one shape each, drawn as an icon and as silhouettes ----

Sdf Ellipse(float cx, float cy, float rx, float ry) {
    // Zero exactly on the outline, but elsewhere only an estimate unless rx equals ry. It runs
    // short along the longer axis: for radii 18 and 34, a point 1 pixel beyond the long end gives
    // (35/34 - 1) * 18, about 0.53, so the edge is a little softer there.
    return [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
    };
}

// Top-down shapes in a 128 x 128 box.
Sdf SpiderShape() {
    // Abdomen and head; the loops below add four legs per side, each an upper and a thinner lower
    // stroke that meet at the knee. side is -1 or 1 and mirrors the x offsets about x = 64.
    Sdf s = Union(Ellipse(64, 74, 20, 24), Circle(64, 44, 12));
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            float y = 52 + i * 9.0f;
            // Going back along the body, knees and feet move down faster than the hips, so the
            // legs fan out. On the right, the first leg runs from hip y 52 over the knee (100, 38)
            // to the foot (114, 56), and the last from 79 over (100, 89) to (114, 119).
            float kx = 64 + side * 36, ky = y - 14 + i * 8;
            s = Union(s, Segment(64 + side * 8, y, kx, ky, 5));
            s = Union(s, Segment(kx, ky, 64 + side * 50, ky + 18 + i * 4, 4));
        }
    return s;
}

Sdf CockroachShape() {
    // Body and head, then two feelers and three legs per side, built like the spider's legs.
    Sdf s = Union(Ellipse(64, 72, 18, 34), Ellipse(64, 34, 13, 9));
    s = Union(s, Segment(58, 28, 40, 6, 3));
    s = Union(s, Segment(70, 28, 88, 6, 3));
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            // The first leg goes from y 56 up to a knee at 50 and a foot at 70; the last goes from
            // 88 down to 102 and 118.
            float y = 56 + i * 16.0f;
            s = Union(s, Segment(64 + side * 14, y, 64 + side * 38, y - 6 + i * 10, 5));
            s = Union(s, Segment(64 + side * 38, y - 6 + i * 10, 64 + side * 46, y + 14 + i * 8, 4));
        }
    return s;
}

Sdf ScorpionShape() {
    Sdf s = Union(Ellipse(64, 58, 14, 20), Ellipse(64, 40, 11, 8));
    // The tail: beads shrinking along a hook to the right, their notches marking the segments.
    const float tail[][3] = {{64, 80, 7}, {66, 91, 6.5f}, {72, 101, 6}, {82, 106, 5.5f}, {92, 103, 5}, {98, 94, 4.5f}};
    // Each bead overlaps the next, so the tail is one piece with a waist between beads.
    for (const auto& b : tail) s = Union(s, Circle(b[0], b[1], b[2]));
    s = Union(s, Ellipse(100, 84, 5, 6));                        // the venom bulb
    s = Union(s, Polygon({{97, 80}, {103, 80}, {94, 68}}));     // the sting, bent back over the tail
    for (int side : {-1, 1}) {
        // Pincers: an arm forward and out, then a claw whose tip is split in two fingers.
        s = Union(s, Segment(64 + side * 8, 36, 64 + side * 24, 28, 6));
        s = Union(s, Segment(64 + side * 24, 28, 64 + side * 32, 21, 5));
        Sdf claw = Ellipse(64 + side * 34, 16, 8, 8);
        // The cut is a wedge with its point at y 15, 8 pixels wide at y 6, just above the claw's
        // top at y 8, so it opens the claw at the front. On the left side the mirrored points run
        // the other way round, which Polygon accepts.
        s = Union(s, Subtract(claw, Polygon({{64 + side * 34.0f, 15}, {64 + side * 30.0f, 6}, {64 + side * 38.0f, 6}})));
        for (int i = 0; i < 4; ++i) {  // legs bend at the knee and reach back
            float y = 50 + i * 7.0f;
            // Each leg further back has its knee 2 pixels further out, and the foot reaches
            // further down.
            float kx = 64 + side * (28 + i * 2), ky = y - 2 + i * 2;
            s = Union(s, Segment(64 + side * 10, y, kx, ky, 4));
            s = Union(s, Segment(kx, ky, 64 + side * (36 + i), ky + 10 + i * 2, 3));
        }
    }
    return s;
}

Sdf DartShape() {
    // The shaft lies on the diagonal x + y = 128, and so does the tip at (112, 16). The two fins
    // are mirror images across that line; to change one, swap to (128 - y, 128 - x) for the other.
    Sdf s = Segment(30, 98, 92, 36, 7);
    s = Union(s, Polygon({{92, 36}, {112, 16}, {98, 42}}));
    s = Union(s, Polygon({{34, 94}, {14, 96}, {22, 110}}));
    s = Union(s, Polygon({{34, 94}, {32, 114}, {18, 106}}));
    return s;
}

// The other weapons, side views pointing up and to the right like the dart.
Sdf KunaiShape() {
    Sdf s = Polygon({{70, 58}, {112, 16}, {82, 70}});           // the blade
    s = Union(s, Polygon({{64, 52}, {88, 76}, {80, 80}, {60, 60}}));  // the guard
    // The grip's round end overlaps the pommel ring, which keeps the two joined.
    s = Union(s, Segment(68, 68, 36, 100, 9));                   // the wrapped grip
    s = Union(s, Ring(28, 108, 9, 4));                          // the pommel ring
    return s;
}

Sdf PistolShape() {
    Sdf s = RoundBox(62, 44, 46, 11, 3);                         // the slide
    s = Union(s, Polygon({{34, 52}, {56, 52}, {48, 104}, {24, 100}}));  // the grip
    // The box takes the top off the ring, so the guard hangs below the slide as an open curve.
    s = Union(s, Subtract(Ring(66, 60, 10, 4), RoundBox(66, 50, 14, 6, 0)));  // the trigger guard
    return s;
}

Sdf RevolverShape() {
    Sdf s = RoundBox(82, 42, 34, 6, 2);                          // the barrel
    s = Union(s, RoundBox(60, 50, 14, 12, 5));                   // the cylinder
    s = Union(s, Polygon({{42, 50}, {54, 56}, {42, 106}, {20, 100}}));  // the curved grip
    // The trigger guard: a ring with its top cut away above y 66, whose left side runs into the
    // grip.
    s = Union(s, Subtract(Ring(60, 70, 9, 4), RoundBox(60, 60, 12, 6, 0)));
    s = Union(s, Segment(46, 40, 36, 30, 5));                    // the hammer
    return s;
}

Sdf CrossbowShape() {
    Sdf s = Segment(24, 104, 96, 32, 9);                         // the stock
    // The bow: the front of a ring around a point on the stock, and its string.
    Sdf behind = Polygon({{-27, -45}, {172, 155}, {72, 255}, {-127, 55}});
    // The cut's edge runs across the stock at about x - y = 17.5, some 18 pixels forward of the
    // ring's centre, and only the arc beyond it stays. The string's two ends have x - y = 17, so
    // it spans the arc along that same edge. Ring, cut and string have to move together.
    s = Union(s, Subtract(Ring(60, 68, 34, 6), behind));
    s = Union(s, Segment(52, 35, 93, 76, 2));
    s = Union(s, Polygon({{96, 32}, {112, 16}, {100, 36}}));     // the bolt's head
    return s;
}

Sdf RocketLauncherShape() {
    // A thick stroke serves as the tube, with two handles below it.
    Sdf s = Segment(20, 96, 92, 40, 16);                         // the tube
    s = Union(s, Polygon({{88, 28}, {118, 12}, {104, 44}}));     // the warhead
    s = Union(s, Segment(50, 82, 60, 102, 8));                   // the grip
    s = Union(s, Segment(70, 66, 80, 86, 8));
    return s;
}

Sdf RemoteBombShape() {
    Sdf s = Circle(50, 74, 30);                                  // the bomb
    s = Union(s, RoundBox(66, 44, 8, 6, 2));                      // its cap
    s = Union(s, Segment(70, 40, 80, 24, 3));                     // the fuse wire
    s = Union(s, RoundBox(98, 82, 14, 22, 4));                    // the remote
    s = Union(s, Segment(106, 60, 112, 34, 3));                   // its aerial
    // Cut last, from the finished shape, so the button is a hole in the remote through which the
    // background shows.
    return Subtract(s, Circle(98, 76, 5));                        // its button
}

Sdf FlamethrowerShape() {
    Sdf s = RoundBox(40, 72, 18, 30, 10);                         // the tank
    s = Union(s, Segment(52, 62, 90, 38, 9));                     // the lance
    s = Union(s, Polygon({{88, 36}, {124, 10}, {116, 30}, {124, 40}, {96, 46}}));  // the flame
    s = Union(s, Segment(62, 62, 70, 84, 7));                     // the grip
    return s;
}

Sdf BedShape() {
    // Seen from the side: mattress and headboard, then the pillow and two short legs. The legs
    // start 2 pixels above the mattress's lower edge, so no gap opens between them.
    return Union(Union(RoundBox(64, 74, 46, 14, 4), RoundBox(24, 60, 6, 28, 3)),
                 Union(RoundBox(40, 56, 12, 6, 4), Union(RoundBox(20, 94, 3, 8, 1), RoundBox(108, 94, 3, 8, 1))));
}

Sdf FridgeShape() {
    // The line between the doors and the two handles are cut out, so the background draws them.
    // The line's half width of 30 exceeds the fridge's 26, which takes the cut right through both
    // sides.
    return Subtract(RoundBox(64, 64, 26, 50, 6),
                    Union(RoundBox(64, 40, 30, 1.5f, 0), Union(RoundBox(80, 28, 2, 7, 1), RoundBox(80, 62, 2, 10, 1))));
}

Sdf SofaShape() {
    // Back and seat, then the two arms, which overlap the ends of the seat.
    return Union(Union(RoundBox(64, 58, 40, 16, 8), RoundBox(64, 80, 48, 12, 6)),
                 Union(RoundBox(18, 72, 8, 20, 6), RoundBox(110, 72, 8, 20, 6)));
}

// The same shape larger about the picture's centre: the big creatures.
Sdf Enlarged(Sdf s, float k) {
    // Looks the point up in the original shape, pulled towards the centre (64, 64) by k, and
    // multiplies the distance by k to keep it in pixels for Fill. With k = 1.07, a foot at x = 114
    // lands at 64 + 50 * 1.07 = 117.5.
    return [=](float x, float y) { return s(64 + (x - 64) / k, 64 + (y - 64) / k) * k; };
}

// Pictures are designed in a 128 x 128 box and drawn at twice that.
constexpr int kPictureSize = 256;
// Design units to picture pixels: 2.
constexpr float kPictureScale = kPictureSize / 128.0f;

Sdf ToPicture(Sdf s) {
    // Scales from the corner, not the centre, because the whole box grows with the shape. The
    // distance is scaled as well, or edges would be two pixels soft.
    return [=](float x, float y) { return s(x / kPictureScale, y / kPictureScale) * kPictureScale; };
}

// One row of the table in main, filled in by position, so the order of the fields matters. The
// name becomes part of the file names.
struct Picture {
    const char* name;
    // A function that builds the shape, called again for each picture drawn from the row.
    std::function<Sdf()> shape;
    uint32_t top, bottom;  // colours of the icon's shape
    uint32_t badgeTop, badgeBottom;
    float size = 1;  // the big creatures are drawn larger
};

// Enlarging has to come first: it works about (64, 64), the middle of the design box, while after
// ToPicture the middle is at (128, 128). Icon and silhouettes all go through here, so their
// outlines agree.
Sdf ShapeOf(const Picture& p) { return ToPicture(Enlarged(p.shape(), p.size)); }

Canvas Icon(const Picture& p) {
    // Lengths below are written in design units and multiplied by k to get pixels.
    const float k = kPictureScale;
    Canvas c(kPictureSize, kPictureSize);
    auto box = ToPicture(RoundBox(64, 64, 60, 60, 22));
    c.Shadow(box, 3 * k, 6 * k, 0.3f);
    c.Fill(box, Vertical(Hex(p.badgeTop), Hex(p.badgeBottom), 4 * k, 124 * k));
    Sdf shape = ShapeOf(p);
    // Painted over the badge and under the shape, so the shape seems to stand off its background.
    c.Shadow(shape, 2 * k, 4 * k, 0.35f);
    c.Fill(shape, Vertical(Hex(p.top), Hex(p.bottom), 10 * k, 118 * k));
    return c;
}

// The unlock panel fills the silhouette's picture over its dark back.
Canvas SilhouetteBack(const Picture& p) {
    Canvas c(kPictureSize, kPictureSize);
    // Slightly translucent, with the outline the fill picture has, so the two line up when
    // stacked.
    c.Fill(ShapeOf(p), Hex(0x2B2F40, 0.9f));
    return c;
}

Canvas SilhouetteFill(const Picture& p) {
    Canvas c(kPictureSize, kPictureSize);
    // The same colours over the same rows as in Icon, so the filled silhouette matches the icon's
    // shape.
    c.Fill(ShapeOf(p), Vertical(Hex(p.top), Hex(p.bottom), 10 * kPictureScale, 118 * kPictureScale));
    return c;
}

}  // namespace

// ---- panels: item slots, page markers, progress signs, the unlock's question mark and burst ----

Canvas Slot(uint32_t top, uint32_t bottom, uint32_t rim, bool lock) {
    // Every slot state uses this same tile, so changing state alters the colours and the padlock
    // but not the outline.
    Canvas c(160, 160);
    auto tile = RoundBox(80, 78, 72, 72, 22);
    c.Shadow(tile, 4, 8, 0.35f);
    c.Fill(tile, Vertical(Hex(top), Hex(bottom), 6, 150));
    // The tile minus a box 6 pixels smaller on each side leaves the rim.
    c.Fill(Subtract(tile, RoundBox(80, 78, 66, 66, 18)), Hex(rim));
    if (lock) {
        // The shackle, an 8 pixel band; the lock's body in the next fill covers its lower end.
        c.Fill(Subtract(RoundBox(80, 62, 20, 22, 12), RoundBox(80, 62, 12, 14, 7)), Hex(0xFFFFFF, 0.35f));
        c.Fill(RoundBox(80, 92, 28, 22, 6), Hex(0xFFFFFF, 0.35f));
    }
    return c;
}

// The canvas is the same for any r, so dots of different sizes stay centred on the same spot.
Canvas Dot(uint32_t rgb, float r) {
    Canvas c(32, 32);
    c.Fill(Circle(16, 16, r), Hex(rgb));
    return c;
}

Canvas Sign(int size, uint32_t fill, uint32_t rim) {
    Canvas c(size, size);
    float h = size / 2.0f;
    c.Fill(Circle(h, h, h - 1), Hex(rim));
    // The rim grows with the size: at 32 the discs have radii 15 and 10.88, at 64 they have 31 and
    // 21.76.
    c.Fill(Circle(h, h, h - size * 0.16f), Hex(fill));
    return c;
}

Canvas Check() {
    Canvas c(48, 48);
    c.Fill(Circle(24, 24, 22), Hex(0x23A455));
    // The two strokes share the corner (21, 33).
    c.Fill(Union(Segment(13, 25, 21, 33, 5), Segment(21, 33, 35, 15, 5)), kWhite);
    return c;
}

Canvas Question() {
    Canvas c(96, 128);
    // Removes the ring's lower left quarter, so the hook runs from the left over the top and ends
    // at its lowest point (48, 66), where the stem begins.
    Sdf hook = Subtract(Ring(48, 42, 24, 10), Polygon({{0, 42}, {48, 42}, {48, 128}, {0, 128}}));
    Sdf mark = Union(Union(hook, Segment(48, 66, 48, 84, 10)), Circle(48, 108, 9));
    c.Shadow(mark, 3, 6, 0.4f);
    c.Fill(mark, Vertical(Hex(0xFFFFFF), Hex(0xD9DDE4), 10, 118));
    return c;
}

Canvas Burst() {
    Canvas c(256, 256);
    const float pi = 3.14159265f;
    for (int i = 0; i < 16; ++i) {
        // The rays are 22.5 degrees (0.39 radians) apart, and each is 2 * w = 0.18 wide, so they
        // fill a little under half the circle. Their length of 126 leaves 2 pixels to the canvas's
        // edge.
        float a = i * 2 * pi / 16, w = 0.09f;
        c.Fill(Polygon({{128, 128},
                        {128 + std::cos(a - w) * 126, 128 + std::sin(a - w) * 126},
                        {128 + std::cos(a + w) * 126, 128 + std::sin(a + w) * 126}}),
               Hex(0xFFE066, 0.45f));
    }
    // Covers the middle, where the rays run together.
    c.Fill(Circle(128, 128, 60), Hex(0xFFF3BF, 0.5f));
    return c;
}

// Appends to out and leaves what is there. The names are string literals, so the pointers stay
// valid after the list is gone; main turns each into a file name.
void AddPanelSprites(std::vector<std::pair<const char*, Canvas>>& out) {
    out.push_back({"slot_locked", Slot(0x4A5068, 0x2E3347, 0x5E6580, true)});
    // The colours of the locked slot without the padlock.
    out.push_back({"slot_dim", Slot(0x4A5068, 0x2E3347, 0x5E6580, false)});
    out.push_back({"slot_unlocked", Slot(0xF1F3F8, 0xC9CFDC, 0xFFFFFF, false)});
    out.push_back({"slot_selected", Slot(0xC8F7D6, 0x6BE38F, 0x23A455, false)});
    out.push_back({"page_dot", Dot(0x8A8F9C, 9)});
    out.push_back({"page_dot_selected", Dot(0xFFE066, 12)});
    out.push_back({"sign_todo", Sign(32, 0x5E6580, 0x2E3347)});
    out.push_back({"sign_done", Sign(32, 0x6BE38F, 0x16743B)});
    out.push_back({"sign_current", Sign(32, 0xFFE066, 0xE09F00)});
    out.push_back({"sign_big_todo", Sign(64, 0x5E6580, 0x2E3347)});
    out.push_back({"sign_big_done", Sign(64, 0x6BE38F, 0x16743B)});
    out.push_back({"sign_big_current", Sign(64, 0xFFE066, 0xE09F00)});
    out.push_back({"badge_done", Check()});
    out.push_back({"doubt", Question()});
    out.push_back({"star_burst", Burst()});
}

// Exits with 2 on wrong usage, 1 when any picture could not be written and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spritegen ASSETS_DIR\n");
        return 2;
    }
    std::filesystem::path assets(argv[1]);
    std::filesystem::path out = assets / "UISprites";
    std::error_code ec;
    // With an error code the call does not throw. The code is not examined; if the directory is
    // missing, the saves into it fail and are counted.
    std::filesystem::create_directories(out, ec);

    struct Item {
        const char* name;
        Canvas canvas;
    };
    // All interface sprites are drawn in memory first and written in one loop further down.
    std::vector<Item> items;
    items.push_back({"button_green", Button(0x6BE38F, 0x23A455, 0x16743B)});
    items.push_back({"button_orange", Button(0xFFC15A, 0xF28A12, 0xB8610A)});
    items.push_back({"button_blue", Button(0x69B7FF, 0x2B74E0, 0x1B4FA3)});
    items.push_back({"button_red", Button(0xFF7D7D, 0xDB3B3B, 0x9E2323)});
    items.push_back({"button_grey", Button(0xD9DDE4, 0xA3A9B6, 0x747B8A)});
    // The symbol functions are passed by name and run inside Badge.
    items.push_back({"icon_settings", Badge(0x9AA5B8, 0x5D6880, Gear)});
    items.push_back({"icon_shop", Badge(0xFFC15A, 0xF28A12, Cart)});
    items.push_back({"icon_manual", Badge(0xB38BFF, 0x7B4BC9, Book)});
    items.push_back({"icon_audio", Badge(0x69B7FF, 0x2B74E0, Speaker)});
    items.push_back({"icon_audio_off", Badge(0x9AA5B8, 0x5D6880, SpeakerOff)});
    items.push_back({"icon_haptics", Badge(0xFF9EC7, 0xE0508D, Vibrate)});
    items.push_back({"icon_play", Badge(0x6BE38F, 0x23A455, Play)});
    items.push_back({"icon_close", Badge(0xFF7D7D, 0xDB3B3B, Cross)});
    items.push_back({"icon_video", Badge(0xFFC15A, 0xF28A12, Video)});
    items.push_back({"icon_retry", Badge(0x69B7FF, 0x2B74E0, Retry)});
    items.push_back({"icon_pause", Badge(0x9AA5B8, 0x5D6880, PauseBars)});
    items.push_back({"hint_hand", HintHand()});
    items.push_back({"warning_safe", WarningSafe()});
    items.push_back({"arrow_safe", ArrowSafe()});
    items.push_back({"coin", Coin()});
    items.push_back({"switch_on", Switch(true)});
    items.push_back({"switch_off", Switch(false)});
    items.push_back({"arrow", Arrow()});
    items.push_back({"warning", Warning()});
    items.push_back({"warning_ring", WarningRing()});
    items.push_back({"crosshair", Crosshair()});
    items.push_back({"panel", Panel(0x3A3F58, 0x22263A)});
    items.push_back({"panel_light", Panel(0xFFFFFF, 0xE6E9F0)});
    items.push_back({"toast", Pill(0x15171F, 0.85f)});
    items.push_back({"star", Star(0xFFE066, 0xE09F00)});
    // The earned star's outline in grey.
    items.push_back({"star_empty", Star(0xA3A9B6, 0x6B7180)});
    items.push_back({"joystick_base", JoystickBase()});
    items.push_back({"joystick_knob", JoystickKnob()});
    items.push_back({"bar_back", Bar(0x2B2F40, 0x1B1E2B)});
    items.push_back({"bar_fill", Bar(0x6BE38F, 0x23A455)});
    std::vector<std::pair<const char*, Canvas>> panelSprites;
    AddPanelSprites(panelSprites);
    // The canvases are moved to spare copying their pixels, so panelSprites must not be drawn from
    // afterwards.
    for (auto& [name, canvas] : panelSprites) items.push_back({name, std::move(canvas)});

    int failed = 0;
    // Reports a failure and carries on, so one run lists every file that could not be written.
    // failed is captured by reference because the exit code depends on it.
    auto save = [&failed](const Canvas& canvas, const std::filesystem::path& path) {
        if (canvas.Save(path.string())) return;
        std::fprintf(stderr, "spritegen: cannot write %s\n", path.string().c_str());
        ++failed;
    };
    for (const auto& item : items) save(item.canvas, out / (std::string(item.name) + ".png"));

    // Creatures (the big ones larger and darker), the weapons and the rooms. The shop and the manual
    // read "WormSprites/", the progress bar "wormSprites/": the second is a link to the first.
    const Picture pictures[] = {
        {"spider", SpiderShape, 0x4A4A55, 0x1F1F26, 0xD9DDE4, 0xA3A9B6},
        {"spider_big", SpiderShape, 0x3A1C22, 0x12080A, 0xF2B8B0, 0xCF6A5E, 1.07f},
        {"cockroach", CockroachShape, 0x8A5A2B, 0x4A2C12, 0xF1E3C8, 0xD2BC92},
        {"cockroach_big", CockroachShape, 0x4E2A10, 0x1E0E04, 0xEBC48E, 0xC4843E, 1.07f},
        {"scorpion", ScorpionShape, 0x3A3A52, 0x1B1B2B, 0xD6D9F0, 0x9EA3C9},
        {"scorpion_big", ScorpionShape, 0x2A1836, 0x0C0612, 0xE3B8F0, 0xA66BC2, 1.07f},
        {"darts", DartShape, 0xFF6B6B, 0xC92A2A, 0xFFE3B3, 0xF2B35A},
        {"remotebomb", RemoteBombShape, 0x5C5F6E, 0x25262E, 0xFFD8A8, 0xF08C00},
        {"flamethrower", FlamethrowerShape, 0xFF922B, 0xD9480F, 0xFFF3BF, 0xFCC419},
        {"pistol", PistolShape, 0x495057, 0x1E2226, 0xD0EBFF, 0x74C0FC},
        {"kunai", KunaiShape, 0x868E96, 0x343A40, 0xE5DBFF, 0x9775FA},
        {"revolver", RevolverShape, 0x8D6E63, 0x3E2723, 0xD3F9D8, 0x69DB7C},
        {"crossbow", CrossbowShape, 0x8B5A2B, 0x4A2C12, 0xFFE8CC, 0xFFA94D},
        {"rocketlauncher", RocketLauncherShape, 0x5C940D, 0x2B4A06, 0xFFE3E3, 0xFF6B6B},
        // The senior versions: the same shapes in gold on a deep purple badge.
        {"dartsepic", DartShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"remotebombepic", RemoteBombShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"flamethrowerepic", FlamethrowerShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"pistolepic", PistolShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"kunaiepic", KunaiShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"revolverepic", RevolverShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"crossbowepic", CrossbowShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"rocketlauncherepic", RocketLauncherShape, 0xFFE066, 0xE09F00, 0x9C36B5, 0x4A1A5C},
        {"bedroom", BedShape, 0x5C7CFA, 0x364FC7, 0xE7F0FF, 0xB8CCF5},
        {"kitchen", FridgeShape, 0xE9ECEF, 0xADB5BD, 0xC5F6FA, 0x7ED3DB},
        {"living_room", SofaShape, 0xF08C00, 0xB35C00, 0xFFF3BF, 0xF5D679},
    };
    const std::filesystem::path pictureDir = assets / "WormSprites";
    std::filesystem::create_directories(pictureDir, ec);
    for (const Picture& p : pictures) {
        std::string n = p.name;
        // Rooms get the prefix scene_ and the rest icon_, so a new room in the table must be named
        // here as well. The kitchen gives scene_kitchen.png, silhouette_kitchen_back.png and
        // silhouette_kitchen_fill.png.
        bool room = n == "bedroom" || n == "kitchen" || n == "living_room";
        save(Icon(p), pictureDir / ((room ? "scene_" : "icon_") + n + ".png"));
        save(SilhouetteBack(p), pictureDir / ("silhouette_" + n + "_back.png"));
        save(SilhouetteFill(p), pictureDir / ("silhouette_" + n + "_fill.png"));
    }
    // Three pictures per table row, so 25 rows give 75. These are the numbers drawn; failed writes
    // show in the messages above and in the exit code.
    std::printf("spritegen: %zu interface sprites and %zu pictures in %s\n", items.size(),
                std::size(pictures) * 3, assets.string().c_str());
    return failed ? 1 : 0;
}
