/*
 * Keeps the parent and child links of a hierarchy and converts points, vectors and scales between
 * local and world space. The stored pose is local; world values come from walking up the parent
 * links, and setters turn a world value back into a local one through the parent. A root is listed
 * in its scene's roots_ instead of a children_ list, so relinking edits both ends, bumps the
 * shared change counters and lets World bring the active state in line.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sk {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, because these getters go through parent_ and would otherwise answer
    // for the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    GameObject* g = gameObject();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (g->scene_) {
        auto& roots = g->scene_->roots_;
        auto it = std::find(roots.begin(), roots.end(), g);
        if (it != roots.end()) roots.erase(it);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (parent_->gameObject()->scene_ != g->scene_) World::MoveToScene(g, parent_->gameObject()->scene_);
    } else if (g->scene_) {
        g->scene_->roots_.push_back(g);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one;
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is 0 the world value is kept.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Needed even when the local pose was kept, because the new parent changes the world pose.
    Touch();
    NoteHierarchyChange();
    // Comes last, as it may run Awake, OnEnable or OnDisable hooks, which then see the new links
    // and pose.
    World::RefreshActive(g);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes the first child with a matching name at each level and does not go back to a later
// sibling: for "a/b" the first child "a" must hold "b". An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        // npos needs its own case: npos + 1 wraps to 0, and the last name would be looked for
        // again one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    GameObject* g = gameObject();
    if (!g->scene_) return 0;
    auto& roots = g->scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), g) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so index is the final place: moving a to 2 in a, b, c leaves
        // b, c and gives b, c, a.
        size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<long>(at), item);
    };
    if (parent_) move(parent_->children_, this);
    else if (gameObject()->scene_) move(gameObject()->scene_->roots_, gameObject());
    NoteHierarchyChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes entries from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Multiplies axis by axis and leaves rotations out, so under a rotated parent with uneven scale
// this is an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint, outermost parent first. Unrotated, with scale 2 and position x = 1, x = 7
// gives 6 and then 3. An axis with scale 0 gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (local - localPosition_);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 w = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(w) : w;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(localRotation_) * local;
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

void Transform::Translate(Vector3 v, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(Vector3 eulers, Space space) {
    // Self multiplies on the right, to turn about the object's own axes; World multiplies on the
    // left, to turn about the world's.
    Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::LookAt(Vector3 point, Vector3 worldUp) {
    Vector3 dir = point - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

}  // namespace sk
