#include "LayoutRules.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiSystem.h"

namespace sk {
namespace {

// Canvas units kept clear inside a panel's sprite: its drawn rim and a little air.
constexpr float kFrame = 22;
// A panel sprite drawn stretched (not sliced) stretches its rim too: 12 of its 128 pixels.
constexpr float kStretchedRim = 12.0f / 128.0f;
// The rounding inside the rim, in the same pixels: letters in a corner cross the curve.
constexpr float kInnerCorner = 14.0f / 128.0f;
// Pixels two boxes may share before they count as lying on each other (anti-aliased edges).
constexpr float kTouch = 1;

// Pairs that lie on each other, or an object that leaves its panel, on purpose. A pattern
// matches an object's path (shell wildcards); "" matches anything.
struct Exception {
    LayoutFault::Kind kind;
    const char* path;
    const char* other;
    const char* reason;
};
const Exception kExceptions[] = {
    {LayoutFault::Kind::OutsidePanel, "*/CloseButton", "",
     "the close button is a badge on the panel's corner, where every panel keeps it"},
    {LayoutFault::Kind::Overlap, "*/Slot?/Goods*", "*/Slot?",
     "a slot's picture and level tag are drawn on the slot's own tile, which is the slot's button"},
    {LayoutFault::Kind::Overlap, "*/Slot?/AdButton*", "*/Slot?",
     "the advertisement button of a slot sits on that slot's tile"},
    {LayoutFault::Kind::Overlap, "Canvas/Toast*", "",
     "a toast shows for a moment over whatever lies under it and takes no taps"},
};

bool Matches(const char* pattern, const std::string& path) {
    return !*pattern || fnmatch(pattern, path.c_str(), 0) == 0;
}

bool Excepted(LayoutFault::Kind kind, const std::string& a, const std::string& b) {
    for (const Exception& e : kExceptions) {
        if (e.kind != kind) continue;
        if (Matches(e.path, a) && Matches(e.other, b)) return true;
        if (kind == LayoutFault::Kind::Overlap && Matches(e.path, b) && Matches(e.other, a)) return true;
    }
    return false;
}

std::string PathOf(const GameObject* g) {
    std::string path = g->name();
    for (Transform* t = g->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

Rect Bounds(const Vector3* c, int n) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect ScreenRect(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return Bounds(c, 4);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

// Inside a rectangle whose corners are rounded by rx, ry (elliptical when stretched).
bool InsideRounded(const Rect& inner, const Rect& outer, float rx, float ry) {
    if (!Inside(inner, outer)) return false;
    if (rx <= 0 || ry <= 0) return true;
    for (Vector2 p : {inner.min(), inner.max(), Vector2(inner.xMin(), inner.yMax()), Vector2(inner.xMax(), inner.yMin())}) {
        float cx = std::clamp(p.x, outer.xMin() + rx, outer.xMax() - rx);
        float cy = std::clamp(p.y, outer.yMin() + ry, outer.yMax() - ry);
        float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
        if (dx * dx + dy * dy > 1.02f) return false;
    }
    return true;
}

// How far `inner` reaches past `outer`, and on which side, for the fault line.
std::string Overshoot(const Rect& inner, const Rect& outer) {
    struct Side {
        const char* name;
        float by;
    } sides[] = {{"left", outer.xMin() - inner.xMin()},
                 {"right", inner.xMax() - outer.xMax()},
                 {"bottom", outer.yMin() - inner.yMin()},
                 {"top", inner.yMax() - outer.yMax()}};
    const Side* worst = std::max_element(std::begin(sides), std::end(sides),
                                         [](const Side& a, const Side& b) { return a.by < b.by; });
    char line[64];
    std::snprintf(line, sizeof line, "%.0f px past the %s edge", std::ceil(worst->by), worst->name);
    return line;
}

// The box a text's letters cover on screen (not its rectangle: texts may overflow it).
Rect InkRect(const Text& text) {
    TextLayout layout = text.Layout();
    if (layout.glyphs.empty()) return Rect();
    float size = text.displayedFontSize();
    Font& font = Font::Default();
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const TextLayout::PlacedGlyph& g : layout.glyphs) {
        x0 = std::min(x0, g.pen.x);
        x1 = std::max(x1, g.pen.x + font.Advance(g.glyph, size));
        y0 = std::min(y0, g.pen.y - 0.2f * size);   // descenders
        y1 = std::max(y1, g.pen.y + 0.74f * size);  // capitals
    }
    Matrix4x4 m = text.transform()->localToWorldMatrix();
    Vector3 c[4] = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x1, y0, 0}),
                    m.MultiplyPoint3x4({x1, y1, 0}), m.MultiplyPoint3x4({x0, y1, 0})};
    return Bounds(c, 4);
}

struct Element {
    GameObject* object;
    std::string path;
    Rect box;
    const Text* text = nullptr;
    bool icon = false;
};

// A picture stretched over its parent is the parent's face (a lit tab, a fill), not an icon.
bool Stretched(const RectTransform* rt) { return rt->anchorMin() != rt->anchorMax(); }

// Pictures under one parent are the pieces of one widget: a handle on its track, a badge on its tile.
bool OneWidget(const Element& a, const Element& b) {
    return (a.icon || b.icon) && a.object->transform()->parent() == b.object->transform()->parent();
}

bool IsPanelSprite(const Image* image) {
    return image && image->sprite && image->sprite->name.ends_with("panel");
}

// The nearest panel around an object (the framed sheet it belongs on), if any.
GameObject* PanelOf(GameObject* g) {
    for (Transform* t = g->transform()->parent(); t; t = t->parent())
        if (IsPanelSprite(t->gameObject()->GetComponent<Image>())) return t->gameObject();
    return nullptr;
}

bool IsAncestor(const GameObject* a, const GameObject* b) {
    for (Transform* t = b->transform()->parent(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// What a player sees of the canvas, in drawing order: texts, buttons and leaf icons, less
// whatever a later full-screen dim covers.
std::vector<Element> Visible(Canvas* canvas) {
    std::vector<Element> seen;
    Rect screen = ScreenRect(canvas->rectTransform());
    UiSystem::ForEachGraphic(canvas, [&](Graphic* g, const Rect* clip) {
        GameObject* object = g->gameObject();
        float alpha = CanvasGroup::AlphaFor(object);
        if (alpha < 0.05f) return;
        auto* image = dynamic_cast<Image*>(g);
        auto* text = dynamic_cast<Text*>(g);
        auto* button = object->GetComponent<Button>();
        bool shown = g->color.a * alpha >= 0.05f;
        if (image && shown && g->raycastTarget && g->color.a * alpha >= 0.5f &&
            Inside(screen, ScreenRect(g->rectTransform()))) {
            seen.clear();  // a modal dim: what lies under it is out of play
            return;
        }
        Element e{object, PathOf(object), Rect()};
        if (text) {
            if (text->text.empty() || !shown) return;
            e.box = InkRect(*text);
            e.text = text;
        } else if (button && button->isActiveAndEnabled()) {
            if (std::any_of(seen.begin(), seen.end(), [&](const Element& s) { return s.object == object; })) return;
            e.box = ScreenRect(g->rectTransform());
        } else if (image && image->sprite && shown && !g->raycastTarget && object->transform()->childCount() == 0 &&
                   !Stretched(g->rectTransform())) {
            e.box = ScreenRect(g->rectTransform());
            e.icon = true;
        } else {
            return;
        }
        if (clip) {
            e.box = Intersect(e.box, *clip);
            if (e.box.width <= kTouch || e.box.height <= kTouch) return;  // scrolled out of its view
        }
        seen.push_back(std::move(e));
    });
    return seen;
}

}  // namespace

const char* KindName(LayoutFault::Kind kind) {
    switch (kind) {
        case LayoutFault::Kind::OutsidePanel: return "outside its panel";
        case LayoutFault::Kind::OutsideSafeArea: return "outside the safe area";
        case LayoutFault::Kind::UnderBanner: return "under the banner";
        case LayoutFault::Kind::Overlap: return "on another object";
        case LayoutFault::Kind::TextTooBig: return "text bigger than its box";
    }
    return "?";
}

std::vector<LayoutFault> CheckLayout(Canvas* canvas, const Rect& safeArea, const Rect& banner) {
    std::vector<LayoutFault> faults;
    if (!canvas || !canvas->rectTransform()) return faults;
    UiSystem::UpdateLayout();
    std::vector<Element> seen = Visible(canvas);
    float frame = kFrame * canvas->scaleFactor();
    using K = LayoutFault::Kind;
    auto add = [&](K kind, const Element& e, std::string detail, const std::string& other = "") {
        if (!Excepted(kind, e.path, other)) faults.push_back({kind, e.path, std::move(detail)});
    };
    for (size_t i = 0; i < seen.size(); ++i) {
        const Element& e = seen[i];
        if (GameObject* panel = PanelOf(e.object)) {
            Rect r = ScreenRect(panel->GetComponent<RectTransform>());
            bool sliced = panel->GetComponent<Image>()->type == ImageType::Sliced;
            float fx = sliced ? frame : std::max(frame, kStretchedRim * r.width);
            float fy = sliced ? frame : std::max(frame, kStretchedRim * r.height);
            Rect inner(r.x + fx, r.y + fy, r.width - 2 * fx, r.height - 2 * fy);
            float rx = sliced ? 14 * canvas->scaleFactor() : kInnerCorner * r.width;
            float ry = sliced ? 14 * canvas->scaleFactor() : kInnerCorner * r.height;
            if (!InsideRounded(e.box, inner, rx, ry))
                add(K::OutsidePanel, e, (Inside(e.box, inner) ? std::string("in a rounded corner") : Overshoot(e.box, inner)) + " of " +
                                           PathOf(panel));
        }
        if (!Inside(e.box, safeArea)) add(K::OutsideSafeArea, e, Overshoot(e.box, safeArea));
        Rect under = Intersect(e.box, banner);
        if (under.width > kTouch && under.height > kTouch) {
            char line[64];
            std::snprintf(line, sizeof line, "%.0f of its %.0f px height", std::ceil(under.height), e.box.height);
            add(K::UnderBanner, e, line);
        }
        for (size_t j = 0; j < i; ++j) {
            const Element& o = seen[j];
            if (IsAncestor(o.object, e.object) || IsAncestor(e.object, o.object) || OneWidget(e, o)) continue;
            Rect both = Intersect(e.box, o.box);
            if (both.width > kTouch && both.height > kTouch) add(K::Overlap, e, "lies on " + o.path, o.path);
        }
        if (e.text) {
            Rect box = e.text->rectTransform()->rect();
            float w = e.text->preferredWidth(), h = e.text->preferredHeight();
            if (w > box.width + 0.5f || h > box.height + 0.5f) {
                char line[96];
                std::snprintf(line, sizeof line, "needs %.0f x %.0f, has %.0f x %.0f (font %.0f)", std::ceil(w),
                              std::ceil(h), box.width, box.height, e.text->displayedFontSize());
                add(K::TextTooBig, e, line);
            }
        }
    }
    return faults;
}

}  // namespace sk
