#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sk {

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy. Every game object has exactly one.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names "a/b/c".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // The pose accessors are inline: every frame reads and writes hundreds of them.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
    void SetRotation(Quaternion q) { SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }
    void SetRight(Vector3 r) { SetRotation(Quaternion::FromToRotation(Vector3::right, r)); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 v, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);
    void LookAt(Vector3 point, Vector3 worldUp = Vector3::up);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Bumped on every change of this transform's local pose (physics follows moved bodies).
    uint32_t version() const { return version_; }
    // Bumped on every change of any transform (physics skips its look when nothing moved).
    static uint64_t changeCount() { return changeCount_; }
    // Bumped on every change that may move an interface rectangle: a change of a transform that
    // carries one, and any change of hierarchy, activity or components (the interface skips its
    // layout while this stands still).
    static uint64_t layoutChangeCount() { return layoutChangeCount_; }
    static void NoteLayoutChange() { ++layoutChangeCount_; }
    // Bumped on every change of hierarchy, activity or components: what code found under an
    // object stays true while this stands still.
    static uint64_t hierarchyChangeCount() { return hierarchyChangeCount_; }
    static void NoteHierarchyChange() {
        ++hierarchyChangeCount_;
        ++layoutChangeCount_;
    }
    // Set by the interface on the transforms of its rectangles.
    void MarkCarriesRect() { carriesRect_ = true; }

private:
    friend class GameObject;
    friend class World;
    void Touch() {
        ++version_;
        ++changeCount_;
        if (carriesRect_) ++layoutChangeCount_;
    }
    static inline uint64_t changeCount_ = 0;
    static inline uint64_t layoutChangeCount_ = 0;
    static inline uint64_t hierarchyChangeCount_ = 0;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t version_ = 0;
    bool carriesRect_ = false;
};

}  // namespace sk
