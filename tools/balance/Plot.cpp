// balance.png: three stacked charts over the level track, one line per player profile.
#include <algorithm>
#include <cmath>
#include <functional>

#include "balance/Balance.h"
#include "common/Raster.h"
#include "platform/core/Text.h"

namespace sk::tools {
namespace {

constexpr int kWidth = 1400;
constexpr int kChartHeight = 300;
constexpr int kLeft = 90, kRight = 30, kTop = 70, kGap = 70;
constexpr Rgb kInk{40, 40, 48}, kGrid{222, 222, 228}, kPaper{255, 255, 255};
// Indexed by profile like kProfileName: 0 is perfect, 1 is human. DrawChart and the legend rely on
// the same order.
constexpr Rgb kProfileColour[2] = {{40, 100, 200}, {230, 110, 20}};  // perfect, human
constexpr const char* kProfileName[2] = {"perfect player", "human player"};

using Value = std::function<std::optional<float>(const Summary&)>;

// One chart: its title and how to take its value from a Summary. An empty value leaves a gap in
// the line; percent fixes the axis to 0 to 100%.
struct Chart {
    const char* title;
    Value value;
    bool percent = false;
};

// Rounds up to 1, 2, 2.5, 5 or 10 times a power of ten, for an axis with readable labels: 37 has
// the step 10 and gives 50. Zero or less gives 1, so the result can be used as a divisor.
float NiceCeiling(float v) {
    if (v <= 0) return 1;
    const float step = std::pow(10.0f, std::floor(std::log10(v)));
    for (float m : {1.0f, 2.0f, 2.5f, 5.0f, 10.0f})
        if (m * step >= v) return m * step;
    return 10 * step;
}

void DrawChart(Raster& img, const std::vector<LevelRow>& rows, const Chart& chart, int top) {
    const float x0 = kLeft, x1 = kWidth - kRight, y0 = static_cast<float>(top), y1 = y0 + kChartHeight;
    float most = chart.percent ? 1.0f : 0.0f;
    if (!chart.percent)
        for (const LevelRow& r : rows)
            for (const Summary* s : {&r.perfect, &r.human})
                if (auto v = chart.value(*s)) most = std::max(most, *v);
    // The extra 5% keeps the highest point off the top edge: 20 becomes 21 and the axis ends at
    // 25. With no values at all the axis ends at 1.
    most = chart.percent ? 1.0f : NiceCeiling(most * 1.05f);

    img.Text(x0, y0 - 34, chart.title, 20, kInk);
    for (int i = 0; i <= 4; ++i) {
        const float y = y1 - (y1 - y0) * i / 4.0f;
        img.Line(x0, y, x1, y, 1, kGrid);
        const float v = most * i / 4.0f;
        const std::string label = chart.percent ? Concat(static_cast<int>(std::lround(v * 100)), "%")
                                                : FormatOneDecimal(v);
        img.Text(x0 - 10 - Raster::TextWidth(label, 14), y - 9, label, 14, kInk);
    }

    const size_t n = rows.size();
    // Spreads the levels evenly with 20 pixels free at both ends; five levels stand at 110, 420,
    // 730, 1040 and 1350. A single level goes in the middle, which also avoids dividing by zero.
    auto xAt = [&](size_t i) { return n <= 1 ? (x0 + x1) / 2 : x0 + 20 + (x1 - x0 - 40) * i / (n - 1.0f); };
    // One label per level, thinned out when the track is long.
    const size_t every = std::max<size_t>(1, (n + 39) / 40);
    for (size_t i = 0; i < n; ++i) {
        img.Line(xAt(i), y1, xAt(i), y1 + 5, 1, kInk);
        if (i % every) continue;
        const std::string label = rows[i].level.Label();
        img.Text(xAt(i) - Raster::TextWidth(label, 12) / 2, y1 + 8, label, 12,
                 rows[i].level.reward ? Rgb{170, 40, 150} : kInk);
    }
    img.Line(x0, y1, x1, y1, 2, kInk);
    img.Line(x0, y0, x0, y1, 2, kInk);

    // The perfect line is drawn wider underneath, so that it shows where the two agree.
    for (int p = 0; p < 2; ++p) {
        const float width = p == 0 ? 6.0f : 3.0f;
        Raster::Points line;
        // Draws the points gathered so far and empties the list, so that the next run of values is
        // not joined to this one across a gap.
        auto flush = [&] {
            img.Polyline(line, false, width, kProfileColour[p]);
            line.clear();
        };
        for (size_t i = 0; i < n; ++i) {
            const auto v = chart.value(p == 0 ? rows[i].perfect : rows[i].human);
            if (!v) {
                flush();  // a gap where there is no value (no game won)
                continue;
            }
            // Pixel rows count downwards, so larger values are subtracted from the bottom line y1.
            const float y = y1 - (y1 - y0) * std::clamp(*v / most, 0.0f, 1.0f);
            line.emplace_back(xAt(i), y);
            // The disc keeps a level visible even when gaps on both sides leave it no line.
            img.Disc(xAt(i), y, width, kProfileColour[p]);
        }
        // The last run has no gap after it to trigger the drawing.
        flush();
    }
}

}  // namespace

bool WritePlot(const std::vector<LevelRow>& rows, const std::string& file) {
    const Chart charts[] = {
        {"Win rate", [](const Summary& s) -> std::optional<float> { return s.winRate(); }, true},
        {"Mean time to win (game seconds)", [](const Summary& s) { return s.meanTimeToWin; }},
        {"Least time any attacker had left (s; 0 when one attacked)",
         [](const Summary& s) { return s.leastAttackLeft; }},
    };
    // 70 + 3 * 370 + 30 = 1210 pixels. The last chart ends at 1150, which leaves room below it for
    // the level labels.
    const int height = kTop + 3 * (kChartHeight + kGap) + 30;
    Raster img(kWidth, height, kPaper);
    img.Text(kLeft, 14, "Difficulty curve by level (R: reward level)", 24, kInk);
    float lx = kWidth - kRight - 420.0f;
    for (int p = 0; p < 2; ++p) {
        img.Line(lx, 30, lx + 30, 30, 3, kProfileColour[p]);
        img.Disc(lx + 15, 30, 5, kProfileColour[p]);
        // Advances by what Text returns, so the second legend entry starts after the first name.
        lx += 40 + img.Text(lx + 40, 20, kProfileName[p], 16, kInk) + 30;
    }
    for (int i = 0; i < 3; ++i) DrawChart(img, rows, charts[i], kTop + 40 + i * (kChartHeight + kGap));
    return img.Save(file);
}

}  // namespace sk::tools
