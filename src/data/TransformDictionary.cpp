/*
 * Converts between a map and two parallel lists, whose names are registered for reflection;
 * position i in both lists forms one item.
 */
#include "data/TransformDictionary.h"

#include "platform/core/Reflect.h"

namespace sk {

SK_RECORD(TransformDictionary) {
    r.Field("keys", &TransformDictionary::keys);
    r.Field("values", &TransformDictionary::values);
}

TransformDictionary::TransformDictionary(const std::map<std::string, int>& dict) {
    for (auto& [key, value] : dict) {
        keys.push_back(key);
        values.push_back(value);
    }
}

std::optional<std::map<std::string, int>> TransformDictionary::ToDictionary() const {
    // Surplus values are tolerated and ignored; only a key without a value fails.
    if (values.size() < keys.size()) return std::nullopt;
    std::map<std::string, int> dict;
    for (size_t i = 0; i < keys.size(); ++i)
        if (!dict.emplace(keys[i], values[i]).second) return std::nullopt;
    return dict;
}

}  // namespace sk
