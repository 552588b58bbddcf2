#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"

namespace sk::tools {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// A picture for the level maps and the balance plot: anti-aliased discs, thick lines and text
// (the interface's font) over flat polygons, written as PNG through the platform's writer.
// Coordinates are pixels from the top-left corner.
class Raster {
public:
    using Points = std::vector<std::pair<float, float>>;

    Raster(int width, int height, Rgb background);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Rgb Pixel(int x, int y) const;

    void FillRect(float x0, float y0, float x1, float y1, Rgb c, float alpha = 1);
    // Even-odd fill of a simple polygon.
    void FillPolygon(const Points& pts, Rgb c, float alpha = 1);
    void Polyline(const Points& pts, bool closed, float width, Rgb c, float alpha = 1);
    // Dashes of `dash` pixels with gaps of `gap` (a dotted line: dash about the width).
    void DashedPolyline(const Points& pts, bool closed, float width, float dash, float gap, Rgb c);
    void Line(float x0, float y0, float x1, float y1, float width, Rgb c, float alpha = 1);
    void Disc(float x, float y, float radius, Rgb c, float alpha = 1);
    void Ring(float x, float y, float radius, float width, Rgb c, float alpha = 1);
    // Text with its top-left corner at (x, y); returns its width in pixels.
    float Text(float x, float y, std::string_view text, float size, Rgb c);
    static float TextWidth(std::string_view text, float size);

    bool Save(const std::string& path) const;  // logs a failure

private:
    void Blend(int x, int y, Rgb c, float alpha);
    FrameImage image_;
};

}  // namespace sk::tools
