/*
 * Lays out a group's children in a row or column by writing the anchors, size and anchored
 * position of their RectTransforms. SetLayout gathers the active children, measures them, then
 * hands out the free space and places them, with the subclass's axis() picking the direction.
 * AppendInputs packs the settings and the child contents into bytes, so that two snapshots can be
 * compared.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace sk {

SK_RECORD(RectOffset) {
    r.Field("left", &RectOffset::left);
    r.Field("right", &RectOffset::right);
    r.Field("top", &RectOffset::top);
    r.Field("bottom", &RectOffset::bottom);
}

SK_COMPONENT(LayoutGroup, Behaviour) {
    r.Field("padding", &LayoutGroup::padding);
    r.Field("spacing", &LayoutGroup::spacing);
    r.Field("childAlignment", &LayoutGroup::childAlignment);
    r.Field("childControlWidth", &LayoutGroup::childControlWidth);
    r.Field("childControlHeight", &LayoutGroup::childControlHeight);
    r.Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
    r.Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}
SK_COMPONENT(HorizontalLayoutGroup, LayoutGroup) {}
SK_COMPONENT(VerticalLayoutGroup, LayoutGroup) {}

namespace {

// Text wins over an image when a child has both. Sprite pixels are scaled to 100 per unit: 200 x
// 100 at 50 pixels per unit prefers 400 x 200. A ratio of zero or less counts as 100, which keeps
// the division valid.
Vector2 PreferredSize(RectTransform* rt) {
    GameObject* g = rt->gameObject();
    if (auto* text = g->GetComponent<Text>()) return {text->preferredWidth(), text->preferredHeight()};
    if (auto* image = g->GetComponent<Image>(); image && image->sprite) {
        float ppu = image->sprite->pixelsPerUnit > 0 ? image->sprite->pixelsPerUnit : 100.0f;
        return image->sprite->size() * (100.0f / ppu);
    }
    return rt->rect().size();
}

// Copies raw bytes, so it suits only plain values; a pointer counts by its address.
template <class T>
void Append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

void LayoutGroup::AppendInputs(std::string& out) const {
    Append(out, this);
    Append(out, enabled());
    Append(out, padding);
    Append(out, spacing);
    Append(out, childAlignment);
    bool flags[4] = {childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight};
    Append(out, flags);
    // Child contents matter only through PreferredSize, whose result is used just on controlled
    // axes.
    if (!childControlWidth && !childControlHeight) return;
    for (Transform* child : transform()->children()) {
        GameObject* g = child->gameObject();
        if (auto* text = g->GetComponent<Text>()) {
            const std::string& shown = text->GetText();  // in the current language
            // The length goes first so that neighbouring texts cannot blend: "ab", "c" and "a",
            // "bc" stay different.
            Append(out, shown.size());
            out += shown;
            Append(out, text->displayedFontSize());
            Append(out, text->alignment);
            Append(out, text->horizontalOverflow);
            Append(out, text->verticalOverflow);
            Append(out, text->lineSpacing);
        } else if (auto* image = g->GetComponent<Image>(); image && image->sprite) {
            Append(out, image->sprite.get());
            Append(out, image->sprite->size());
            Append(out, image->sprite->pixelsPerUnit);
        } else {
            Append(out, g);
        }
    }
}

void LayoutGroup::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void LayoutGroup::SetLayout() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    std::vector<RectTransform*>& kids = kids_;
    kids.clear();
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* k = child->gameObject()->GetComponent<RectTransform>()) kids.push_back(k);
    // With no children, n - 1 below would wrap round, being unsigned.
    if (kids.empty()) return;

    Rect r = rt->rect();
    int a = axis(), b = 1 - a;
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Insets from the group's left and top edges.
    float start[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
    float avail[2] = {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    int index = static_cast<int>(childAlignment);
    float align[2] = {(index % 3) * 0.5f, (index / 3) * 0.5f};  // 0 left/top .. 1 right/bottom

    size_t n = kids.size();
    std::vector<Vector2>& size = sizes_;
    size.assign(n, Vector2());
    float total = spacing * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Vector2 own = kids[i]->rect().size(), preferred = PreferredSize(kids[i]);
        size[i] = own;
        if (control[a]) size[i][a] = preferred[a];
        if (control[b]) size[i][b] = expand[b] ? avail[b] : preferred[b];
        total += size[i][a];
    }
    // Negative when the children overflow: 340 in 300 leaves -40, so centred children start 20
    // before the inset and spill equally both ways.
    float free = avail[a] - total;
    // Children of 100 and 80 with spacing 20 in 300 leave 100, so each slot grows by 50: 150 + 20
    // + 130 = 300.
    float extra = expand[a] && free > 0 ? free / static_cast<float>(n) : 0;
    float pos = start[a] + (extra > 0 ? 0 : free * align[a]);
    for (size_t i = 0; i < n; ++i) {
        float slot = size[i][a] + extra;
        if (control[a]) size[i][a] = slot;
        float inset[2];
        // An uncontrolled child is aligned inside its grown slot: 100 in 150, centred, sits 25 in.
        inset[a] = pos + (slot - size[i][a]) * align[a];
        inset[b] = start[b] + (avail[b] - size[i][b]) * align[b];
        pos += slot + spacing;

        RectTransform* k = kids[i];
        Vector2 topLeft(0, 1);
        // The anchor and size setters resync the child's subtree and void cached rectangles, so
        // values already right are not written again.
        if (k->anchorMin() != topLeft) k->SetAnchorMin(topLeft);
        if (k->anchorMax() != topLeft) k->SetAnchorMax(topLeft);
        if (k->sizeDelta() != size[i]) k->SetSizeDelta(size[i]);
        Vector2 pivot = k->pivot();
        // Insets run down from the top while y runs up, hence the minus sign. Inset (10, 20), size
        // (100, 40) and a central pivot give (60, -40).
        Vector2 anchored(inset[0] + size[i].x * pivot.x, -(inset[1] + size[i].y * (1 - pivot.y)));
        if (k->anchoredPosition() != anchored) k->SetAnchoredPosition(anchored);
    }
}

}  // namespace sk
