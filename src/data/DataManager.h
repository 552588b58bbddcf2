#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/JsonUtility.h"

namespace sk {

// Reads designer records from text resources.
class DataManager {
public:
    static DataManager& GetInstance();

    // The record read from the resource `filename`, or null after one error line naming the
    // resource and the problem. Records that name required members (MissingMember) have them
    // checked.
    template <class T>
    std::shared_ptr<T> ReadObject(const std::string& filename) {
        std::optional<std::string> text = ReadText(filename);
        if (!text) return nullptr;
        auto out = std::make_shared<T>();
        if (!JsonUtility::FromJson(*text, *out, filename)) return nullptr;
        if constexpr (requires { T::MissingMember(*text); }) {
            std::string missing = T::MissingMember(*text);
            if (!missing.empty()) {
                Debug::LogError(Concat(filename, ": the member \"", missing, "\" is missing"));
                return nullptr;
            }
        }
        return out;
    }

private:
    DataManager() = default;
    std::optional<std::string> ReadText(const std::string& filename);
};

}  // namespace sk
