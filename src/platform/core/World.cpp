/*
 * Owns the scenes and game objects and drives component hooks from Awake to OnDestroy. Builders
 * call NewObject and then Activate; Enter and Exit walk a hierarchy as it becomes active or
 * inactive, and enableCalled_ pairs OnEnable with OnDisable. The fixed and normal update phases
 * run queued Starts before they tick the registered behaviours. RequestDestroy queues destruction
 * and FlushDestroyed carries it out, so hooks can ask for it while lists are being walked. Hooks
 * may call back into World, so the flags that guard a hook are set before it runs.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

namespace sk {
namespace {

struct TimedDestroy {
    Ref<Object> target;
    float at;
};

// objects owns the game objects, and registryIndex_ is a slot in it. behaviours is a borrowed list
// in tick order that may hold null entries until Compact. Scenes sit behind unique_ptr, so Scene
// pointers stay valid while the vector grows.
struct WorldState {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    Scene* templates = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;
    bool needsCompact = false;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<TimedDestroy> timedDestroy;
};

WorldState& W() {
    static WorldState w;
    return w;
}

// A hook that throws must not take the frame down with it.
template <class Fn>
void Guard(Component* c, const char* hook, Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(Concat(hook, " of ", c->gameObject()->name(), " failed: ", e.what()));
    }
}

// slot refers into WorldState, so a scene made on first request is kept there. A cleared slot, as
// after unloading the active scene, gets a fresh one.
Scene* EnsureScene(Scene*& slot, const char* name, bool live) {
    if (!slot) slot = World::CreateScene(name, live);
    return slot;
}

}  // namespace

Scene* World::ActiveScene() { return EnsureScene(W().active, "Untitled", true); }
Scene* World::PersistentScene() { return EnsureScene(W().persistent, "DontDestroyOnLoad", true); }
Scene* World::TemplateScene() { return EnsureScene(W().templates, "Templates", false); }
void World::SetActiveScene(Scene* scene) { W().active = scene; }

Scene* World::CreateScene(std::string name, bool live) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->live_ = live;
    W().scenes.push_back(std::move(s));
    return W().scenes.back().get();
}

void World::UnloadScene(Scene* scene) {
    auto roots = scene->roots_;
    for (GameObject* g : roots) DestroyNow(g);
    auto& scenes = W().scenes;
    if (W().active == scene) W().active = nullptr;
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; }),
                 scenes.end());
}

GameObject* World::NewObject(std::string name, Transform* parent, Scene* scene) {
    auto& w = W();
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* g = owned.get();
    g->name_ = std::move(name);
    g->registryIndex_ = w.objects.size();
    w.objects.push_back(std::move(owned));
    auto t = std::unique_ptr<Transform>(new Transform());
    t->gameObject_ = g;
    t->transform_ = t.get();
    g->transform_ = t.get();
    // The transform has to be the first component: Free removes from the back and relies on this
    // to drop it last.
    g->components_.push_back(std::move(t));
    if (parent) {
        g->scene_ = parent->gameObject()->scene_;
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
        g->activeInHierarchy_ = false;  // decided by Activate
        Transform::NoteHierarchyChange();
    } else {
        g->scene_ = scene ? scene : ActiveScene();
        g->scene_->roots_.push_back(g);
    }
    return g;
}

void World::Activate(GameObject* root) {
    GameObject* parent = root->parentObject();
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (root->activeSelf_ && parentActive) Enter(root);
}

void World::OnComponentAdded(Component* c) {
    Transform::NoteHierarchyChange();
    GameObject* g = c->gameObject_;
    if (g->activeInHierarchy_ && g->scene_->live_) Wake(c);
}

void World::Wake(Component* c) {
    GameObject* g = c->gameObject_;
    if (!c->awoken_) {
        // Set first, so a hook that leads back here does not run Awake twice.
        c->awoken_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) Register(b);
        Guard(c, "Awake", [&] { c->Awake(); });
    }
    // Checked after Awake, which may have deactivated the object or disabled the component;
    // OnEnable then waits.
    if (g->activeInHierarchy_ && c->enabledSelf()) Enable(c);
}

void World::Enable(Component* c) {
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    // Start runs once in a behaviour's life, and switching it off and on before RunStarts must not
    // queue it twice.
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        W().pendingStart.push_back(b);
    }
}

void World::Enter(GameObject* g) {
    Transform::NoteHierarchyChange();
    g->activeInHierarchy_ = true;
    if (g->scene_->live_) {
        std::vector<Ref<Component>> comps;
        // Hooks may add or destroy components, so the walk uses a copy made of Refs and stops
        // waking once a hook deactivates the object.
        for (auto& c : g->components_) comps.push_back(c.get());
        for (auto& ref : comps)
            if (Component* c = ref.get(); c && g->activeInHierarchy_) Wake(c);
    }
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : g->transform_->children_) kids.push_back(t->gameObject());
    for (auto& k : kids)
        if (k && k->activeSelf_ && !k->activeInHierarchy_ && g->activeInHierarchy_) Enter(k.get());
}

void World::Exit(GameObject* g) {
    Transform::NoteHierarchyChange();
    g->activeInHierarchy_ = false;
    if (g->scene_->live_) {
        // An index survives components_ growing in a hook, where an iterator would not. StopHost
        // is called whether or not the behaviour was enabled; delayed calls are left to Retire.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Guard(c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) Scheduler::StopHost(b);
        }
    }
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : g->transform_->children_) kids.push_back(t->gameObject());
    for (auto& k : kids)
        if (k && k->activeInHierarchy_) Exit(k.get());
}

void World::SetActive(GameObject* g, bool active) {
    if (g->activeSelf_ == active) return;
    g->activeSelf_ = active;
    RefreshActive(g);
}

void World::RefreshActive(GameObject* g) {
    GameObject* parent = g->parentObject();
    // An object switched on under an inactive parent gets want = false and just keeps activeSelf_;
    // the parent's Enter picks it up later.
    bool want = g->activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (want && !g->activeInHierarchy_) Enter(g);
    else if (!want && g->activeInHierarchy_) Exit(g);
}

void World::SetBehaviourEnabled(Behaviour* b, bool enabled) {
    if (b->enabled_ == enabled) return;
    b->enabled_ = enabled;
    Transform::NoteLayoutChange();
    GameObject* g = b->gameObject_;
    // The new setting is stored by now; for an inactive or not yet awoken behaviour, Wake acts on
    // it later.
    if (!g || !g->activeInHierarchy_ || !g->scene_->live_ || !b->awoken_) return;
    if (enabled) {
        Enable(b);
    } else if (b->enableCalled_) {
        b->enableCalled_ = false;
        Guard(b, "OnDisable", [&] { b->OnDisable(); });
    }
}

void World::MoveToScene(GameObject* g, Scene* scene) {
    // Changes scene_ over the subtree and nothing else; SetParent and MakePersistent keep the
    // roots_ lists in step themselves.
    g->scene_ = scene;
    for (Transform* t : g->transform_->children_) MoveToScene(t->gameObject(), scene);
}

void World::RequestDestroy(Object* object, float delay) {
    // Delayed requests skip the checks below and meet them when FlushDestroyed repeats the request
    // with delay 0.
    if (delay > 0.0f) {
        W().timedDestroy.push_back({object, Time::time() + delay});
        return;
    }
    if (object->destroyRequested_) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("a Transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    object->destroyRequested_ = true;
    W().pendingDestroy.push_back(object);
}

void World::FlushDestroyed() {
    auto& w = W();
    float now = Time::time();
    // erase moves the next entry into slot i, so i advances just when an entry stays. A delay of 2
    // asked for at time 10 falls due at the first flush with time 12 or later, and is carried out
    // in that same flush.
    for (size_t i = 0; i < w.timedDestroy.size();) {
        if (!w.timedDestroy[i].target) {
            w.timedDestroy.erase(w.timedDestroy.begin() + static_cast<long>(i));
        } else if (w.timedDestroy[i].at <= now) {
            Object* o = w.timedDestroy[i].target.get();
            w.timedDestroy.erase(w.timedDestroy.begin() + static_cast<long>(i));
            RequestDestroy(o, 0.0f);
        } else {
            ++i;
        }
    }
    // Destruction hooks may ask for more.
    while (!w.pendingDestroy.empty()) {
        auto batch = std::move(w.pendingDestroy);
        w.pendingDestroy.clear();
        for (auto& ref : batch) {
            Object* o = ref.get();
            // Gone already, for instance as a child of an object destroyed earlier in the batch.
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) DestroyNow(g);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        }
    }
    if (w.needsCompact) Compact();
}

void World::DestroyNow(GameObject* g) {
    // Exit covers the whole subtree, so its OnDisable hooks run before the first OnDestroy.
    if (g->activeInHierarchy_) Exit(g);
    // OnDestroy for the whole subtree, then free it.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{g};
    // Parents come before their children. For A with children B and C the order is A, C, B, as the
    // stack hands out the last one first. Nothing is freed until Free, so these hooks can still
    // reach the rest of the subtree.
    while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        subtree.push_back(cur);
        for (Transform* t : cur->transform_->children_) stack.push_back(t->gameObject());
    }
    for (GameObject* cur : subtree)
        for (auto& cp : cur->components_) Retire(cp.get());
    // Detach from the parent or the scene's roots.
    Transform* t = g->transform_;
    if (t->parent_) {
        auto& sib = t->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else if (g->scene_) {
        auto& roots = g->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), g), roots.end());
    }
    Free(g);
    Transform::NoteHierarchyChange();  // after the callbacks above: no cache keeps what is freed
}

void World::Free(GameObject* g) {
    // Children first; they are owned by the registry like every object.
    auto kids = g->transform_->children_;
    for (Transform* t : kids) Free(t->gameObject());
    for (auto& c : g->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(b);
    auto& objs = W().objects;
    // Read after the children are freed, as their removal may have moved this object. The last
    // object fills the gap: with A, B, C, D, freeing B puts D in slot 1 and updates its index.
    size_t i = g->registryIndex_;
    std::unique_ptr<GameObject> owned = std::move(objs[i]);
    if (i + 1 != objs.size()) {
        objs[i] = std::move(objs.back());
        objs[i]->registryIndex_ = i;
    }
    objs.pop_back();
    // Components go before the object; the transform last.
    while (owned->components_.size() > 1) owned->components_.pop_back();
    owned->components_.clear();
}

void World::Retire(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Scheduler::StopHost(b);
        Scheduler::CancelInvoke(b, {});
    }
    // A component that was never awoken gets no OnDestroy, and the flag keeps it to one call.
    if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject_;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    Retire(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) Unregister(b);
    auto& comps = g->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    Transform::NoteHierarchyChange();  // after the callbacks above, as for an object
}

void World::Register(Behaviour* b) {
    b->tickIndex_ = static_cast<int>(W().behaviours.size());
    W().behaviours.push_back(b);
}

void World::Unregister(Behaviour* b) {
    if (b->tickIndex_ < 0) return;
    // The slot is nulled, not erased, since Tick may be walking the list by index and a shift
    // would make it skip a behaviour.
    W().behaviours[static_cast<size_t>(b->tickIndex_)] = nullptr;
    b->tickIndex_ = -1;
    W().needsCompact = true;
}

void World::Compact() {
    auto& list = W().behaviours;
    // Closes the gaps and keeps the order: a, null, c becomes a, c, and c's tickIndex_ goes from 2
    // to 1.
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->tickIndex_ = static_cast<int>(out);
        list[out++] = list[i];
    }
    list.resize(out);
    W().needsCompact = false;
}

void World::RunStarts() {
    auto& w = W();
    if (w.pendingStart.empty()) return;
    // The batch is taken out first, so behaviours queued by a Start wait for the next call.
    auto batch = std::move(w.pendingStart);
    w.pendingStart.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        if (!b || b->started_) continue;
        if (!b->enabled_ || !b->gameObject_->activeInHierarchy_) {
            b->startQueued_ = false;  // queued again when it is next enabled
            continue;
        }
        b->started_ = true;
        b->startQueued_ = false;
        Guard(b, "Start", [&] { b->Start(); });
    }
}

namespace {
// `empty` says a behaviour's hook is known to do nothing: it is passed by before anything else
// of it is read.
template <class Empty, class Fn>
void Tick(const char* hook, Empty empty, Fn fn) {
    auto& list = W().behaviours;
    // Fixed before the walk, so behaviours registered by a hook join from the next pass. Access is
    // by index because the vector may reallocate meanwhile.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || empty(b) || !b->enabled() || !b->gameObject()->activeInHierarchy()) continue;
        if (!b->isActiveAndEnabled()) continue;
        Guard(b, hook, [&] { fn(b); });
    }
}
}  // namespace

void World::RunFixedUpdate() {
    RunStarts();
    auto empty = [](const Behaviour* b) { return (b->emptyHooks_ & Behaviour::kEmptyFixedUpdate) != 0; };
    Tick("FixedUpdate", empty, [](Behaviour* b) {
        if (b->started_) b->FixedUpdate();
    });
}

void World::RunUpdate() {
    RunStarts();
    auto empty = [](const Behaviour* b) { return (b->emptyHooks_ & Behaviour::kEmptyUpdate) != 0; };
    Tick("Update", empty, [](Behaviour* b) {
        if (b->started_) b->Update();
    });
}

void World::RunLateUpdate() {
    // RunStarts is not called here: a behaviour first enabled during Update has started_ false and
    // sits out this pass.
    auto empty = [](const Behaviour* b) { return (b->emptyHooks_ & Behaviour::kEmptyLateUpdate) != 0; };
    Tick("LateUpdate", empty, [](Behaviour* b) {
        if (b->started_) b->LateUpdate();
    });
}

// The list may contain null entries until the next Compact.
const std::vector<Behaviour*>& World::behaviours() { return W().behaviours; }
size_t World::objectCount() { return W().objects.size(); }

void World::Reset() {
    auto& w = W();
    for (auto& s : w.scenes) {
        auto roots = s->roots_;
        for (GameObject* g : roots) DestroyNow(g);
    }
    // Scenes go after their objects, since Exit and DestroyNow still read scene_.
    w.scenes.clear();
    w.active = w.persistent = w.templates = nullptr;
    w.pendingStart.clear();
    w.pendingDestroy.clear();
    w.timedDestroy.clear();
    Compact();
    Scheduler::Clear();
}

void World::MakePersistent(GameObject* object) {
    // The whole hierarchy moves, starting from its root. No hooks run, as both scenes are live.
    // Having left the old roots_, it is no longer reached when that scene is unloaded.
    GameObject* root = object->transform()->root()->gameObject();
    Scene* from = root->scene_;
    Scene* to = PersistentScene();
    if (from == to || !from || !from->live_) return;
    from->roots_.erase(std::remove(from->roots_.begin(), from->roots_.end(), root), from->roots_.end());
    MoveToScene(root, to);
    to->roots_.push_back(root);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) World::MakePersistent(object);
}

}  // namespace sk
