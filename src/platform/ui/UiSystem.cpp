#include "platform/ui/UiSystem.h"

#include <algorithm>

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

void Walk(Transform* t, const Rect* clip, bool isRoot,
          const std::function<void(Graphic*, const Rect*)>& visit) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    // One look at each component: this runs for every widget several times a frame.
    ScrollRect* scroll = nullptr;
    for (auto& c : g->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(b)) {
            if (graphic->isActiveAndEnabled()) visit(graphic, clip);
        } else if (auto* s = dynamic_cast<ScrollRect*>(b)) {
            scroll = s;
        } else if (auto* nested = dynamic_cast<Canvas*>(b); nested && !isRoot && !nested->enabled()) {
            return;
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

void AnswerPointerQuestions() {
    Input::SetPointerOverWidgetQuery([](int pointerId) { return EventSystem::IsPointerOverGameObject(pointerId); });
}

}  // namespace

UiSystem::UiSystem() {
    EventSystem::Reset();
    Engine::AddSystem(this);
    AnswerPointerQuestions();
    painter_ = UiDrawList::AddPainter([](UiDrawList& list) { Paint(list); });
}

UiSystem::~UiSystem() {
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
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->FitToScreen(Screen::width(), Screen::height());
        // Parents first: an outer group sizes the inner ones before they place their children.
        for (LayoutGroup* group : canvas->GetComponentsInChildren<LayoutGroup>())
            if (group->enabled()) group->SetLayout();
        if (RectTransform* rt = canvas->rectTransform()) rt->SyncTree();
    }
}

void UiSystem::ForEachGraphic(Canvas* canvas, const std::function<void(Graphic*, const Rect*)>& visit) {
    Walk(canvas->transform(), nullptr, true, visit);
}

void UiSystem::Paint(UiDrawList& list) {
    UpdateLayout();
    Font::Default().BeginFrame();
    for (Canvas* canvas : Canvas::RootCanvases()) {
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
