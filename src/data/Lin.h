#pragma once
#include <string>
#include <typeinfo>

#include "data/IdMap.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/math/Vector2.h"

namespace sk {

class GameObject;
class Text;
class Transform;

// Small scene and interface helpers.
class Lin {
public:
    // In front of the main camera and strictly inside its viewport.
    static bool IsInViewport(Transform* target);
    // Moves obj to sibling position index, or last when index is beyond the siblings.
    static void SetGameObjectChildOrder(GameObject* obj, int index);
    // Looks a configuration record up; a miss logs the table's record type and the key.
    template <class T>
    static bool CheckDictionary(const IdMap<T>& dict, int key, T*& value) {
        value = dict.Find(key);
        if (value) return true;
        const ClassInfo* info = Reflection::Find(typeid(T));
        Debug::Log(Concat("配置表", info ? info->name : std::string(typeid(T).name()), "中找不到键值：", key));
        return false;
    }
    // Width of message in the font, size and style of the label.
    static int CalculateLengthOfText(const std::string& message, Text* text);
    // Direction from p1 to p2 in degrees.
    static float PointToAngle(Vector2 p1, Vector2 p2);
};

}  // namespace sk
