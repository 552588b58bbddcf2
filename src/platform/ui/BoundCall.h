#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace sk {

class GameObject;

// A method call bound in a scene document, resolved by name when it runs:
//   {"target": "Canvas/Shop", "component": "ShopPanel", "method": "Show"}
// `component` is optional (the first component of the target whose type has the method); the
// argument fields feed methods that take one (an int, float, string or bool method). The
// component name "GameObject" reaches SetActive(bool) of the target itself.
struct BoundCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
    bool boolArg = false;

    // False, with one error line naming the target and the method, when it cannot be called.
    bool Invoke() const;
    static void InvokeAll(const std::vector<BoundCall>& calls);
};

}  // namespace sk
