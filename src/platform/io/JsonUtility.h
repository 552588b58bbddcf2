#pragma once
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Reflect.h"

namespace sk {

// Plain records to and from JSON text, through their reflected fields.
class JsonUtility {
public:
    // Missing members keep their values, unknown ones are ignored; a value of the wrong type is
    // an error (logged, with `label` naming the source) and the call returns false.
    template <class T>
    static bool FromJson(std::string_view text, T& out, std::string_view label = "json") {
        return FromJson(text, typeid(T), &out, label);
    }
    // Compact, members in declared order.
    template <class T>
    static std::string ToJson(const T& value) {
        return ToJson(typeid(T), &value);
    }

    static bool FromJson(std::string_view text, std::type_index type, void* out, std::string_view label);
    static std::string ToJson(std::type_index type, const void* value);
};

}  // namespace sk
