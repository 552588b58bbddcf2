#pragma once
#include <string>
#include <vector>

namespace sk {

class GameObject;

// A set of root objects. Objects of a live scene get their hooks; the template store is not live.
class Scene {
public:
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    bool live() const { return live_; }

private:
    friend class World;
    friend class Transform;
    std::string name_;
    std::vector<GameObject*> roots_;
    bool live_ = true;
};

}  // namespace sk
