/*
 * Keeps a list of the enabled canvases and turns the screen size into a root canvas's scale, size
 * and position. OnEnable adds a canvas to the list; OnDisable and the destructor take it out,
 * because the list holds raw pointers. FitToScreen stores the scale that ScreenToCanvasPoint
 * divides by, so points convert correctly only after a fit to the current screen.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/SmallSort.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

namespace sk {

SK_COMPONENT(Canvas, Behaviour) {
    r.Field("referenceResolution", &Canvas::referenceResolution);
    r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    r.Field("expand", &Canvas::expand);
    r.Field("sortingOrder", &Canvas::sortingOrder);
    r.Field("safeArea", &Canvas::safeArea);
}

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
void Forget(Canvas* c) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
}  // namespace

void Canvas::Awake() {
    // FitToScreen returns without doing anything when there is no RectTransform, so one is added
    // here.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    // Laid out at once, so that Start code of the widgets sees screen positions.
    if (isRootCanvas()) FitToScreen(Screen::width(), Screen::height());
}

void Canvas::OnDisable() { Forget(this); }
Canvas::~Canvas() { Forget(this); }

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk does not stop at the first canvas found, so the outermost one wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFor(Vector2 reference, float match, int width, int height) {
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return 1;
    double logW = std::log2(width / double(reference.x));
    double logH = std::log2(height / double(reference.y));
    double t = std::clamp(double(match), 0.0, 1.0);
    // With a 720x1280 reference on a 1440x1280 screen the logs are 1 and 0: match 0 gives 2, match
    // 1 gives 1 and match 0.5 gives about 1.41.
    return static_cast<float>(std::exp2(logW + (logH - logW) * t));
}

void Canvas::FitToScreen(int width, int height) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect area = safeArea ? Screen::SafeArea(width, height)
                         : Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    int w = static_cast<int>(std::lround(area.width)), h = static_cast<int>(std::lround(area.height));
    float s = ScaleFor(referenceResolution, matchWidthOrHeight, w, h);
    // A 1280x720 window with the default reference gives min(1.78, 0.5625) = 0.5625, so the canvas
    // becomes about 2276x1280 units and the full reference height still fits.
    if (expand && referenceResolution.x > 0 && referenceResolution.y > 0 && w > 0 && h > 0)
        s = std::min(area.width / referenceResolution.x, area.height / referenceResolution.y);
    scaleFactor_ = s;
    Vector2 size(area.width / s, area.height / s);
    // Each setter runs only when its value differs, so a repeated fit to an unchanged screen
    // writes nothing to the transform.
    if (rt->anchorMin() != Vector2::zero) rt->SetAnchorMin(Vector2::zero);
    if (rt->anchorMax() != Vector2::zero) rt->SetAnchorMax(Vector2::zero);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Transform* t = transform();
    Vector2 mid = area.center();
    Vector3 centre(mid.x, mid.y, 0);
    if (t->localScale() != Vector3(s, s, s)) t->SetLocalScale({s, s, s});
    if (t->position() != centre) rt->SetPosition(centre);
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
    Vector3 c = transform()->position();
    Vector2 size = rt ? rt->sizeDelta() : Vector2::zero;
    // At scale 2 on a 1440x2560 screen the centre is (720, 1280) and the size 720x1280, so screen
    // point (0, 0) gives (0, 0) and (1440, 2560) gives (720, 1280).
    return Vector2((screen.x - c.x) / s + size.x * 0.5f, (screen.y - c.y) / s + size.y * 0.5f);
}

void Canvas::RootCanvases(std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* c : Enabled())
        if (c->isRootCanvas()) roots.push_back(c);
    // The list is in enabling order, and the stable sort keeps that order between equal
    // sortingOrder values.
    StableSortSmall(roots.begin(), roots.end(),
                    [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace sk
