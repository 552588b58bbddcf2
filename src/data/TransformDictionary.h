#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sk {

// The stored form of the save store's items: parallel key and value lists.
struct TransformDictionary {
    std::vector<std::string> keys;
    std::vector<int> values;

    TransformDictionary() = default;
    explicit TransformDictionary(const std::map<std::string, int>& dict);

    // Nothing when a key repeats or a key has no value.
    std::optional<std::map<std::string, int>> ToDictionary() const;
};

}  // namespace sk
