/*
 * Copies an object with everything below it in two passes, then activates the result. World::Clone
 * first walks the tree with its own stack, building objects and components and copying reflected
 * fields, while a map records which copy stands for which original. The second pass uses the
 * finished map to turn references between originals into references between copies. The
 * Instantiate functions reject a null original, call Clone, place the copy where asked and
 * activate it last.
 */
#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"

namespace sk {
namespace {

using CopyMap = std::unordered_map<Object*, Object*>;

// Walks one value down to the object references in it, entering lists, map values and registered
// classes. p must point to a value of exactly the type t describes.
void Remap(void* p, const TypeDesc& t, const CopyMap& map) {
    switch (t.kind) {
        case ValueKind::ObjectRef: {
            Object* o = t.getRef(p);
            if (!o) return;
            auto it = map.find(o);
            // A target outside the copied tree is not in the map, so the copy keeps pointing at
            // the same object as the original.
            if (it != map.end()) t.setRef(p, it->second);
            return;
        }
        case ValueKind::List:
            for (size_t i = 0; i < t.size(p); ++i) Remap(t.at(p, i), *t.element, map);
            return;
        case ValueKind::Map:
            t.forEach(p, [&](const std::string&, void* v) { Remap(v, *t.element, map); });
            return;
        case ValueKind::Class: {
            const ClassInfo* info = t.classInfo();
            // A class with its own readJson is treated as one closed value: its fields are not
            // searched for references.
            if (info && !info->readJson)
                info->ForEachField(p, [&](const FieldInfo& f, void* self) { Remap(f.access(self), *f.type, map); });
            return;
        }
        default: return;
    }
}

// Copies every reflected field along the class chain.
void CopyFields(const ClassInfo* info, void* dst, void* src) {
    // Both pointers move along with the class, because a field's access expects the address of the
    // class that registered it and a base part can lie elsewhere. The walk ends at the first base
    // that is not registered.
    for (const ClassInfo* ci = info; ci;) {
        for (auto& f : ci->fields) f.type->assign(f.access(dst), f.access(src));
        const ClassInfo* base = ci->base();
        if (!base || !ci->toBase) break;
        dst = ci->toBase(dst);
        src = ci->toBase(src);
        ci = base;
    }
}

}  // namespace


GameObject* World::Clone(GameObject* original, Transform* parent, Scene* scene,
                         std::vector<std::pair<Object*, Object*>>* mapping) {
    CopyMap map;
    std::vector<std::pair<Component*, Component*>> comps;
    // Depth first, in child order.
    struct Frame {
        GameObject* src;
        Transform* parent;
    };
    GameObject* rootCopy = nullptr;
    std::vector<Frame> stack{{original, parent}};
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        GameObject* src = f.src;
        // scene counts only for a root without a parent; frames pushed further down carry the
        // transform of their copied parent.
        GameObject* dst = NewObject(src->name_, f.parent, f.parent ? nullptr : (scene ? scene : ActiveScene()));
        if (!rootCopy) rootCopy = dst;
        dst->tag_ = src->tag_;
        dst->layer_ = src->layer_;
        dst->activeSelf_ = src->activeSelf_;
        dst->transform_->localPosition_ = src->transform_->localPosition_;
        dst->transform_->localRotation_ = src->transform_->localRotation_;
        dst->transform_->localScale_ = src->transform_->localScale_;
        map[src] = dst;
        map[src->transform_] = dst->transform_;
        // Index 0 is passed over because the transform was copied and paired just above.
        for (size_t i = 1; i < src->components_.size(); ++i) {
            Component* sc = src->components_[i].get();
            const ClassInfo* info = Reflection::Of(sc);
            if (!info || !info->create) {
                Debug::LogError(Concat("cannot copy a component of ", src->name_, ": its type is not registered"));
                continue;
            }
            Component* dc = info->create();
            dc->gameObject_ = dst;
            dc->transform_ = dst->transform_;
            dst->components_.emplace_back(dc);
            CopyFields(info, info->fromComponent(dc), info->fromComponent(sc));
            // dc was created from the ClassInfo of sc's dynamic type, so a successful test on sc
            // is enough for the cast of dc.
            if (auto* sb = dynamic_cast<Behaviour*>(sc)) static_cast<Behaviour*>(dc)->enabled_ = sb->enabled_;
            map[sc] = dc;
            comps.emplace_back(sc, dc);
        }
        // Pushed last to first because the stack pops from its end: children A, B, C are then
        // visited as A, B, C.
        auto& kids = src->transform_->children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), dst->transform_});
    }
    // Waits until the map is complete: a component on the root may refer to a child that is copied
    // after it.
    for (auto& [sc, dc] : comps) {
        const ClassInfo* info = Reflection::Of(dc);
        info->ForEachField(info->fromComponent(dc), [&](const FieldInfo& f, void* self) {
            Remap(f.access(self), *f.type, map);
        });
    }
    if (mapping)
        for (auto& [a, b] : map) mapping->emplace_back(a, b);
    return rootCopy;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is missing");
        return nullptr;
    }
    GameObject* copy = World::Clone(original, parent, nullptr);
    World::Activate(copy);
    return copy;
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is missing");
        return nullptr;
    }
    GameObject* copy = World::Clone(original, parent, nullptr);
    // Placed before Activate so that whatever activation starts already finds the copy at its
    // final position.
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    World::Activate(copy);
    return copy;
}

Component* InstantiateComponent(Component* original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the component to copy is missing");
        return nullptr;
    }
    std::vector<std::pair<Object*, Object*>> mapping;
    GameObject* copy = World::Clone(original->gameObject(), parent, nullptr, &mapping);
    // Stays null when the component's own type could not be copied, even though the rest of the
    // object was.
    Component* result = nullptr;
    for (auto& [a, b] : mapping)
        if (a == original) result = static_cast<Component*>(b);
    World::Activate(copy);
    return result;
}

}  // namespace sk
