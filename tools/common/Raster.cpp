/*
 * Draws shapes and text into an RGBA image in memory and saves it as PNG. The shape and text
 * methods work out how much of a pixel is covered and hand it to Blend, which clips to the image
 * and mixes the colour in, so later calls paint over earlier ones. FillPolygon covers whole
 * pixels, while Line and Ring soften their edges; FillRect, Disc and the polylines are built on
 * FillPolygon and Line. Text takes glyph coverage from the font's atlas and moves its pen just as
 * TextWidth does.
 */
#include "common/Raster.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace sk::tools {

Raster::Raster(int width, int height, Rgb background) {
    image_.width = width;
    image_.height = height;
    image_.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < image_.rgba.size(); i += 4) {
        image_.rgba[i] = background.r;
        image_.rgba[i + 1] = background.g;
        image_.rgba[i + 2] = background.b;
        // Opaque from the start; Blend does not touch the alpha byte, so the picture stays so.
        image_.rgba[i + 3] = 255;
    }
}

// No bounds check, unlike Blend: x and y have to lie inside the image.
Rgb Raster::Pixel(int x, int y) const {
    const uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
    return {p[0], p[1], p[2]};
}

void Raster::Blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
    // Rounded, not cut: 200 towards 100 at alpha 0.25 gives 175. With alpha held to 0..1 the
    // result stays between the two colours and fits a byte.
    p[0] = static_cast<uint8_t>(std::lround(p[0] + (c.r - p[0]) * alpha));
    p[1] = static_cast<uint8_t>(std::lround(p[1] + (c.g - p[1]) * alpha));
    p[2] = static_cast<uint8_t>(std::lround(p[2] + (c.b - p[2]) * alpha));
}

void Raster::FillRect(float x0, float y0, float x1, float y1, Rgb c, float alpha) {
    FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, alpha);
}

void Raster::FillPolygon(const Points& pts, Rgb c, float alpha) {
    if (pts.size() < 3) return;
    float top = pts[0].second, bottom = pts[0].second;
    for (const auto& p : pts) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top))),
              y1 = std::min(image_.height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        const float sy = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [ax, ay] = pts[i];
            auto [bx, by] = pts[(i + 1) % pts.size()];
            // An edge counts if one end is at or above the sample row and the other below it. An
            // outline that passes through a corner is then counted once there, and level edges
            // drop out before the division by by - ay.
            if ((ay <= sy) == (by <= sy)) continue;
            xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings pair up as entry and exit. The end pixel is left out, so 2.3 to 5.6 fills 2 to
        // 5, and two polygons side by side on a shared edge do not blend the same pixel twice.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = std::max(0, static_cast<int>(std::lround(xs[i])));
                 x < std::min(image_.width, static_cast<int>(std::lround(xs[i + 1]))); ++x)
                Blend(x, y, c, alpha);
    }
}

void Raster::Line(float x0, float y0, float x1, float y1, float width, Rgb c, float alpha) {
    const float r = width * 0.5f;
    const int minX = static_cast<int>(std::floor(std::min(x0, x1) - r - 1)),
              maxX = static_cast<int>(std::ceil(std::max(x0, x1) + r + 1));
    const int minY = static_cast<int>(std::floor(std::min(y0, y1) - r - 1)),
              maxY = static_cast<int>(std::ceil(std::max(y0, y1) + r + 1));
    const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = std::max(0, minY); y <= std::min(image_.height - 1, maxY); ++y)
        for (int x = std::max(0, minX); x <= std::min(image_.width - 1, maxX); ++x) {
            const float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // Nearest point along the segment, held to its ends, which gives round caps. With both
            // ends equal h is 0 and the shape is a disc, which Disc relies on.
            const float h = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0;
            const float d = std::hypot(px - dx * h, py - dy * h) - r;
            // d is the distance from the pixel centre to the stroke's edge, negative inside: full
            // colour at -0.5, half at 0, none at 0.5.
            Blend(x, y, c, alpha * std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void Raster::Polyline(const Points& pts, bool closed, float width, Rgb c, float alpha) {
    // Written as a sum so that an empty list cannot wrap size() - 1 round; closing adds the edge
    // from the last point to the first.
    for (size_t i = 0; i + 1 < pts.size() + (closed ? 1 : 0); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        Line(a.first, a.second, b.first, b.second, width, c, alpha);
    }
}

void Raster::DashedPolyline(const Points& pts, bool closed, float width, float dash, float gap, Rgb c) {
    float phase = 0;  // the pattern runs on across corners
    for (size_t i = 0; i + 1 < pts.size() + (closed ? 1 : 0); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        const float len = std::hypot(b.first - a.first, b.second - a.second);
        if (len <= 0) continue;
        for (float t = 0; t < len;) {
            // Place within the dash and gap pattern: with 12 and 7, 25 pixels along is 6 into a
            // dash, with 6 left to draw.
            const float period = std::fmod(phase + t, dash + gap);
            const bool on = period < dash;
            const float run = std::min(len - t, on ? dash - period : dash + gap - period);
            if (on) {
                const float s = t / len, e = (t + run) / len;
                Line(a.first + (b.first - a.first) * s, a.second + (b.second - a.second) * s,
                     a.first + (b.first - a.first) * e, a.second + (b.second - a.second) * e, width, c);
            }
            // A least step, so that rounding which leaves a run of 0 cannot hold the loop in
            // place.
            t += std::max(run, 0.01f);
        }
        phase += len;
    }
}

void Raster::Disc(float x, float y, float radius, Rgb c, float alpha) { Line(x, y, x, y, radius * 2, c, alpha); }

void Raster::Ring(float x, float y, float radius, float width, Rgb c, float alpha) {
    const int r = static_cast<int>(std::ceil(radius + width));
    for (int py = static_cast<int>(y) - r - 1; py <= static_cast<int>(y) + r + 1; ++py)
        for (int px = static_cast<int>(x) - r - 1; px <= static_cast<int>(x) + r + 1; ++px) {
            const float d = std::fabs(std::hypot(px + 0.5f - x, py + 0.5f - y) - radius) - width * 0.5f;
            Blend(px, py, c, alpha * std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

float Raster::TextWidth(std::string_view text, float size) {
    Font& font = Font::Default();
    float pen = 0;
    Font::Glyph last{};
    bool first = true;
    for (uint32_t cp : TextLayout::Decode(text)) {
        Font::Glyph g = font.Find(cp);
        if (!first) pen += font.Kerning(last, g, size);
        pen += font.Advance(g, size);
        last = g;
        first = false;
    }
    return pen;
}

float Raster::Text(float x, float y, std::string_view text, float size, Rgb c) {
    Font& font = Font::Default();
    font.BeginFrame();
    // Glyph bitmaps are asked for in whole pixel sizes, while the pen moves by the exact size, so
    // the width agrees with TextWidth.
    const int pixelSize = static_cast<int>(std::lround(size));
    const float baseline = y + font.Ascent(size);
    float pen = x;
    Font::Glyph last{};
    bool first = true;
    for (uint32_t cp : TextLayout::Decode(text)) {
        Font::Glyph g = font.Find(cp);
        if (!first) pen += font.Kerning(last, g, size);
        const Font::Bitmap& b = font.Rasterize(g, pixelSize);
        if (!b.empty) {
            const Texture2D& atlas = *font.atlas();
            const int ax = static_cast<int>(b.atlasRect.x), ay = static_cast<int>(b.atlasRect.y);
            const int ox = static_cast<int>(std::lround(pen + b.xoff)), oy = static_cast<int>(std::lround(baseline + b.yoff));
            for (int j = 0; j < static_cast<int>(b.atlasRect.height); ++j)
                for (int i = 0; i < static_cast<int>(b.atlasRect.width); ++i) {
                    const uint8_t a = atlas.pixels()[static_cast<size_t>(ay + j) * atlas.width() + ax + i];
                    Blend(ox + i, oy + j, c, a / 255.0f);
                }
        }
        pen += font.Advance(g, size);
        last = g;
        first = false;
    }
    return pen - x;
}

bool Raster::Save(const std::string& path) const { return image_.SavePng(path); }

}  // namespace sk::tools
