#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace sk {
namespace {

// The screen rectangle a rectangle transform covers (its corners' bounding box).
Rect ScreenBounds(RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// What the interface walks care about in a component, worked out once per class and kept on
// each component: these walks run over every widget several times a frame.
enum class Kind : uint8_t { Unknown, Other, Graphic, ScrollRect, Canvas, LayoutGroup };

Kind KindOfClass(const Component* c) {
    static std::unordered_map<const std::type_info*, Kind> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    Kind k = dynamic_cast<const Graphic*>(c)       ? Kind::Graphic
             : dynamic_cast<const ScrollRect*>(c)  ? Kind::ScrollRect
             : dynamic_cast<const Canvas*>(c)      ? Kind::Canvas
             : dynamic_cast<const LayoutGroup*>(c) ? Kind::LayoutGroup
                                                   : Kind::Other;
    known.emplace(type, k);
    return k;
}

Kind KindOf(const Component* c) {
    if (!c) return Kind::Other;
    auto k = static_cast<Kind>(c->walkKind());
    if (k == Kind::Unknown) {
        k = KindOfClass(c);
        c->SetWalkKind(static_cast<uint8_t>(k));
    }
    return k;
}

void Walk(Transform* t, const Rect* clip, bool isRoot,
          const std::function<void(Graphic*, const Rect*)>& visit) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    ScrollRect* scroll = nullptr;
    for (auto& c : g->components()) {
        switch (KindOf(c.get())) {
            case Kind::Graphic:
                if (auto* graphic = static_cast<Graphic*>(c.get()); graphic->isActiveAndEnabled()) visit(graphic, clip);
                break;
            case Kind::ScrollRect:
                scroll = static_cast<ScrollRect*>(c.get());
                break;
            case Kind::Canvas:
                if (!isRoot && !static_cast<Canvas*>(c.get())->enabled()) return;
                break;
            default:
                break;
        }
    }
    Rect inner;
    if (scroll && scroll->isActiveAndEnabled() && scroll->viewRect()) {
        Rect view = ScreenBounds(scroll->viewRect());
        inner = clip ? Intersect(*clip, view) : view;
        clip = &inner;
    }
    for (Transform* child : t->children()) Walk(child, clip, false, visit);
}

// The layout groups on active objects of a tree, parents first (as GetComponentsInChildren).
void CollectGroups(GameObject* g, std::vector<LayoutGroup*>& out) {
    if (!g->activeInHierarchy()) return;
    for (auto& c : g->components())
        if (KindOf(c.get()) == Kind::LayoutGroup) out.push_back(static_cast<LayoutGroup*>(c.get()));
    for (Transform* child : g->transform()->children()) CollectGroups(child->gameObject(), out);
}

// What the last layout pass saw: when none of it changed, a pass would change nothing.
struct LastPass {
    std::vector<Canvas*> now;          // the root canvases at this look
    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> groups;  // every canvas's, parents first
    std::string inputs;                // the groups' inputs after it
    std::string scratch;               // the groups' inputs now
    uint64_t changes = ~uint64_t{0};   // Transform::layoutChangeCount() before it

    void Forget() { changes = ~uint64_t{0}; }
};
LastPass last;

void AnswerPointerQuestions() {
    Input::SetPointerOverWidgetQuery([](int pointerId) { return EventSystem::IsPointerOverGameObject(pointerId); });
}

}  // namespace

UiSystem::UiSystem() {
    last.Forget();
    EventSystem::Reset();
    Engine::AddSystem(this);
    AnswerPointerQuestions();
    painter_ = UiDrawList::AddPainter([](UiDrawList& list) { Paint(list); });
}

UiSystem::~UiSystem() {
    last.Forget();
    EventSystem::Reset();
    Engine::RemoveSystem(this);
    Input::SetPointerOverWidgetQuery(nullptr);
    UiDrawList::RemovePainter(painter_);
}

void UiSystem::OnFrameBegin() {
    AnswerPointerQuestions();  // again: Input::Reset forgets who answers
    UpdateLayout();
}

void UiSystem::OnAnimate() {
    UpdateLayout();
    EventSystem::Process();
}

void UiSystem::OnSceneUnloading() { EventSystem::Reset(); }

void UiSystem::UpdateLayout() {
    RectTransform::LayoutPass pass;
    Canvas::RootCanvases(last.now);
    const std::vector<Canvas*>& canvases = last.now;
    // Cheap, and a new screen size reaches the rectangles through the canvases' setters.
    for (Canvas* canvas : canvases) canvas->FitToScreen(Screen::width(), Screen::height());

    bool same = Transform::layoutChangeCount() == last.changes && canvases == last.canvases;
    if (same) {
        last.scratch.clear();
        for (LayoutGroup* group : last.groups) group->AppendInputs(last.scratch);
        if (last.scratch == last.inputs) return;
    }

    ++passes_;
    // Counted before the pass: a pass that moves anything is followed by another, as before.
    last.changes = Transform::layoutChangeCount();
    last.canvases = canvases;
    std::vector<LayoutGroup*>& groups = last.groups;
    groups.clear();
    for (Canvas* canvas : canvases) {
        // Parents first: an outer group sizes the inner ones before they place their children.
        size_t first = groups.size();
        CollectGroups(canvas->gameObject(), groups);
        for (size_t i = first; i < groups.size(); ++i)
            if (groups[i]->enabled()) groups[i]->SetLayout();
        if (RectTransform* rt = canvas->rectTransform()) rt->SyncTree();
    }
    last.inputs.clear();
    for (LayoutGroup* group : groups) group->AppendInputs(last.inputs);
}

void UiSystem::ForEachGraphic(Canvas* canvas, const std::function<void(Graphic*, const Rect*)>& visit) {
    Walk(canvas->transform(), nullptr, true, visit);
}

void UiSystem::Paint(UiDrawList& list) {
    UpdateLayout();
    Font::Default().BeginFrame();
    static std::vector<Canvas*> canvases;  // kept between frames: painting allocates nothing
    Canvas::RootCanvases(canvases);
    for (Canvas* canvas : canvases) {
        ForEachGraphic(canvas, [&](Graphic* g, const Rect* clip) {
            float alpha = CanvasGroup::AlphaFor(g->gameObject());
            if (alpha <= 0) return;
            if (clip) list.PushClip(*clip);
            g->Draw(list, alpha);
            if (clip) list.PopClip();
        });
    }
}

}  // namespace sk
