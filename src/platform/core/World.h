#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace sk {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;

// Owns every game object and runs their lifecycle hooks. Platform side: game code uses
// GameObject, Instantiate, Destroy and SceneManager instead.
class World {
public:
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static Scene* TemplateScene();
    static void SetActiveScene(Scene* scene);
    static Scene* CreateScene(std::string name, bool live);
    // Destroys every object of the scene now (scene unload) and the scene itself.
    static void UnloadScene(Scene* scene);

    // A bare object (no hooks yet): documents and copies build hierarchies this way, then Activate.
    static GameObject* NewObject(std::string name, Transform* parent, Scene* scene);
    // Copies a hierarchy with its reflected component state, references inside it remapped to
    // the copy; no hooks yet. `mapping`, when given, receives original -> copy for every object
    // and component.
    static GameObject* Clone(GameObject* original, Transform* parent, Scene* scene,
                             std::vector<std::pair<Object*, Object*>>* mapping = nullptr);
    // Runs Awake/OnEnable over a freshly built hierarchy if it is live and active.
    static void Activate(GameObject* root);
    // Hooks for one component added at run time.
    static void OnComponentAdded(Component* component);

    static void SetActive(GameObject* object, bool active);
    static void RefreshActive(GameObject* object);
    static void SetBehaviourEnabled(Behaviour* behaviour, bool enabled);
    static void MoveToScene(GameObject* root, Scene* scene);
    static void MakePersistent(GameObject* object);

    static void RequestDestroy(Object* object, float delay);
    static void FlushDestroyed();

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();

    static const std::vector<Behaviour*>& behaviours();
    static size_t objectCount();

    // Destroys every object in every scene and starts over (tests, shutdown).
    static void Reset();

private:
    static void Enter(GameObject* g);
    static void Wake(Component* c);    // Awake once, then OnEnable when it takes part
    static void Enable(Component* c);  // OnEnable, and Start queued for a new behaviour
    static void Exit(GameObject* g);
    static void DestroyNow(GameObject* g);
    static void DestroyComponentNow(Component* c);
    static void Retire(Component* c);  // its routines and delayed calls end, OnDestroy once
    static void Free(GameObject* g);
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void Compact();
};

}  // namespace sk
