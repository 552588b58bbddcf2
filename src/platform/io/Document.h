#pragma once
#include <string>
#include <vector>

namespace sk {

class GameObject;
class Scene;
class Transform;

// Scene and template documents (JSON under the asset root) built into objects.
class Document {
public:
    // Builds every object of Scenes/<name>.json into the scene and runs their hooks.
    static bool LoadScene(const std::string& name, Scene* scene);
    // Builds a template's one root into the template store (no hooks).
    static GameObject* LoadTemplate(const std::string& path);
    // Builds a document's objects from JSON text (tests, tools). The label names it in errors.
    static bool LoadText(const std::string& text, const std::string& label, Scene* scene,
                         std::vector<GameObject*>* roots = nullptr);
};

}  // namespace sk
