#pragma once
// Platform side only: reflected values to and from JSON.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Reflect.h"

namespace sk {

using Json = nlohmann::ordered_json;

struct ValueReader {
    // Resolves an object reference written in a document; null when none is allowed.
    std::function<Object*(const Json& value, const TypeDesc& type, std::string& error)> resolveRef;
    // Records: members a class does not have are an error (documents) or ignored (JsonUtility).
    bool unknownMembersAreErrors = false;
    // Reports one problem: the field path inside the value and the message.
    std::function<void(const std::string& fieldPath, const std::string& message)> report;
    // Reports an optional asset that could not be loaded (the field stays empty); when unset,
    // that is reported as any other problem.
    std::function<void(const std::string& fieldPath, const std::string& message)> degrade;

    // False when the value could not be read (reported); the destination keeps what it had.
    bool Read(const Json& j, const TypeDesc& type, void* dst, const std::string& fieldPath) const;
    bool ReadRecord(const Json& j, const ClassInfo& info, void* dst, const std::string& fieldPath) const;
};

// Member `key` of `j` into `out` when it has out's type; when absent (or `j` is not an object)
// `out` keeps its value. False only when the member is there with another type.
bool ReadMember(const Json& j, const char* key, std::string& out);
bool ReadMember(const Json& j, const char* key, bool& out);

// An asset's JSON file, parsed; nothing, with the line logged, when it cannot be read or parsed.
std::optional<Json> LoadJsonFile(const std::string& file, const char* assetType);

void WriteValue(const void* src, const TypeDesc& type, Json& out);
void WriteRecord(const void* src, const ClassInfo& info, Json& out);

}  // namespace sk
