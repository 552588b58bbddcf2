/*
 * Fetches a resource's text for ReadObject and logs the one error line when it is missing, so
 * ReadObject just returns null.
 */
#include "data/DataManager.h"

#include "platform/io/Resources.h"

namespace sk {

DataManager& DataManager::GetInstance() {
    static DataManager instance;
    return instance;
}

std::optional<std::string> DataManager::ReadText(const std::string& filename) {
    std::optional<std::string> text = Resources::LoadText(filename);
    if (!text) Debug::LogError(Concat(filename, ": the resource is missing"));
    return text;
}

}  // namespace sk
