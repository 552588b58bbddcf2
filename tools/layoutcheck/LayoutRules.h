#pragma once
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"

namespace sk {

class Canvas;

// One thing a player would see wrong on one screen: a text or button leaving its panel or the
// safe area, lying under the banner, lying on a text or button it does not belong to, or a text
// bigger than its box.
struct LayoutFault {
    enum class Kind { OutsidePanel, OutsideSafeArea, UnderBanner, Overlap, TextTooBig };
    Kind kind;
    std::string path;    // the object, from the canvas down
    std::string detail;  // what is wrong, with the other object or the overshoot
};

const char* KindName(LayoutFault::Kind kind);

// Checks what the canvas shows now (laid out, animations settled) against the screen's safe
// area and the banner's rectangle (empty when no banner shows), all in screen pixels.
std::vector<LayoutFault> CheckLayout(Canvas* canvas, const Rect& safeArea, const Rect& banner);

}  // namespace sk
