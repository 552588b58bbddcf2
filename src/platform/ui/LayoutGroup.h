#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace sk {

class RectTransform;

// Space kept free inside a layout group's rectangle.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Places the active children of its object one after another along an axis, in sibling order.
// Along the axis each child takes its own size, or with childControl its preferred size (an
// image's sprite size, a text's preferred size, else its current size); childForceExpand shares
// the free space among the children (their slots grow, and controlled children grow with them).
// Across the axis a controlled child fills the group when expanding, else keeps its size; free
// space is placed by childAlignment. Children are anchored at the group's top-left corner.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Awake() override;

    // Lays the children out now (the interface system does it every frame).
    void SetLayout();
    // Appends what SetLayout reads that code may change without a setter: the settings and the
    // texts and sprites that size controlled children. Equal inputs give an equal layout.
    void AppendInputs(std::string& out) const;

protected:
    virtual int axis() const = 0;  // 0 horizontal, 1 vertical

private:
    // SetLayout's lists, kept: the interface lays out every frame something moves.
    std::vector<RectTransform*> kids_;
    std::vector<Vector2> sizes_;
};

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    int axis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
protected:
    int axis() const override { return 1; }
};

}  // namespace sk
