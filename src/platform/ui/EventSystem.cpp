/*
 * Turns the frame's touches or mouse state into handler calls on interface objects. Process takes
 * one sample per pointer, updates that pointer's stored PointerEventData, finds the graphic under
 * it and then runs Press, Drag and Release as the sample asks. The data kept between frames in
 * Pointers() holds the press and drag targets, which is how Release tells a click from a drag or a
 * cancelled touch.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace sk {
namespace {

std::map<int, PointerEventData>& Pointers() {
    static std::map<int, PointerEventData> pointers;
    return pointers;
}

// A Behaviour must be enabled as well as active; other components depend only on their object
// being active in the hierarchy.
bool Live(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}

// The enabled handlers of type T on one object.
template <class T>
std::vector<Ref<Component>> HandlersOn(GameObject* g) {
    std::vector<Ref<Component>> out;
    if (!g) return out;
    for (auto& c : g->components())
        if (dynamic_cast<T*>(c.get()) && Live(c.get())) out.push_back(c.get());
    return out;
}

// The first object from `g` up through its parents with a handler of type T.
template <class T>
GameObject* FindHandler(GameObject* g) {
    for (; g; g = g->parentObject())
        if (!HandlersOn<T>(g).empty()) return g;
    return nullptr;
}

// Calls the handlers of type T on one object and returns whether there were any at the start. They
// are gathered before the first call and each is tested again just before its own, since one
// handler can disable or remove the next.
template <class T, class Fn>
bool Execute(GameObject* g, Fn fn) {
    auto handlers = HandlersOn<T>(g);
    for (auto& ref : handlers)
        if (Component* c = ref.get(); c && Live(c)) fn(*dynamic_cast<T*>(c));
    return !handlers.empty();
}

void Press(PointerEventData& d) {
    GameObject* hit = d.pointerCurrentRaycast.get();
    d.eligibleForClick = true;
    d.dragging = false;
    d.delta = Vector2::zero;
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    d.rawPointerPress = hit;
    // The nearest object with a down handler takes the press. Failing that, the nearest with a
    // click handler does, so a widget that handles only clicks can still be clicked. The drag
    // target is looked up separately and may be another object, such as a parent of the pressed
    // one.
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else pressed = FindHandler<IPointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.pointerDrag = FindHandler<IDragHandler>(hit);
}

void Drag(PointerEventData& d) {
    GameObject* target = d.pointerDrag.get();
    if (!target) return;
    // Measures the straight distance from the press point, not the path travelled: with the
    // threshold at 10, an offset of (6, 8) is exactly 10 and starts the drag.
    if (!d.dragging && Vector2::Distance(d.pressPosition, d.position) >= EventSystem::dragThreshold) {
        Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag takes the pointer from the pressed widget: no click follows.
    if (d.pointerPress && d.pointerPress.get() != target) {
        Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // A pointer that holds still sends no OnDrag. The target is read again because the begin-drag
    // or up handlers may have changed it.
    if (d.delta.x != 0 || d.delta.y != 0)
        if (d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void Release(PointerEventData& d, bool cancelled) {
    if (GameObject* pressed = d.pointerPress.get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // A click needs the pointer to be released over the object that was pressed: the nearest
        // click handler under the current position must be pointerPress. That field is read again
        // after the up handlers, which may have altered it.
        GameObject* clickTarget = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
        if (!cancelled && d.eligibleForClick && d.pointerPress && clickTarget == d.pointerPress.get())
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging && d.pointerDrag)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // The mouse entry outlives its release, so the press and drag state must be cleared for the
    // next press.
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

struct Sample {
    int id;
    Vector2 position;
    bool pressed, held, released, cancelled;
};

std::vector<Sample> ReadPointers() {
    std::vector<Sample> out;
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            // A cancelled touch counts as released too, so the widget gets its up event and any
            // drag ends, but Release sends no click.
            bool ended = t.phase == TouchPhase::Ended, cancelled = t.phase == TouchPhase::Canceled;
            out.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began, !ended && !cancelled,
                           ended || cancelled, cancelled});
        }
        return out;
    }
    // The mouse gives a sample even with no button down, which keeps its stored position current,
    // so that the next delta covers one frame only.
    out.push_back({-1, Vector2(Input::mousePosition()), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                   Input::GetMouseButtonUp(0), false});
    return out;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    static std::vector<Canvas*> canvases;  // kept between frames
    Canvas::RootCanvases(canvases);
    for (Canvas* canvas : canvases) {
        std::vector<Graphic*> inCanvas;
        UiSystem::ForEachGraphic(canvas, [&](Graphic* g, const Rect* clip) {
            if (!g->raycastTarget || (clip && !clip->Contains(screenPoint))) return;
            RectTransform* rt = g->rectTransform();
            if (rt && rt->ContainsScreenPoint(screenPoint) && CanvasGroup::BlocksRaycastsFor(g->gameObject()))
                inCanvas.push_back(g);
        });
        hits.insert(hits.end(), inCanvas.begin(), inCanvas.end());
    }
    // Roots come bottom first, so canvas A with a1, a2 below canvas B with b1 gives a1, a2, b1,
    // reversed to b1, a2, a1.
    std::reverse(hits.begin(), hits.end());  // drawn last, hit first
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // Any negative id means the mouse; a finger id that is not among the current touches gives
    // false.
    if (pointerId < 0) return RaycastTop(Vector2(Input::mousePosition())) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return RaycastTop(t.position) != nullptr;
    return false;
}

void EventSystem::Process() {
    auto& pointers = Pointers();
    for (const Sample& s : ReadPointers()) {
        auto [it, fresh] = pointers.try_emplace(s.id);
        PointerEventData& d = it->second;
        d.pointerId = s.id;
        // A new pointer has no earlier position, so its delta is zero instead of a jump from the
        // default one.
        d.delta = fresh ? Vector2::zero : s.position - d.position;
        d.position = s.position;
        d.pointerCurrentRaycast = RaycastTop(s.position);
        // This order lets a press and a release that arrive in the same frame still make a
        // complete click.
        if (s.pressed) Press(d);
        if (s.held || s.pressed) Drag(d);
        if (s.released) Release(d, s.cancelled);
        if (s.released && s.id >= 0) pointers.erase(s.id);  // finger ids come back for new touches
    }
}

// Drops presses and drags in progress without sending up or end-drag events.
void EventSystem::Reset() { Pointers().clear(); }

}  // namespace sk
