/*
 * Converts plain records to and from JSON text through class information looked up by type index,
 * so the header's templates need to pass only a type and an untyped pointer.
 */
#include "platform/io/JsonUtility.h"

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/JsonParse.h"
#include "platform/io/ValueJson.h"

namespace sk {

bool JsonUtility::FromJson(std::string_view text, std::type_index type, void* out, std::string_view label) {
    const ClassInfo* info = Reflection::Find(type);
    if (!info) {
        Debug::LogError(Concat(label, ": the record type is not registered"));
        return false;
    }
    std::optional<Json> parsed = ParseJson<Json>(text, label);
    if (!parsed) return false;
    const Json& j = *parsed;
    bool ok = true;
    ValueReader reader;
    // One report is enough to make the call return false; values already read stay in `out`.
    reader.report = [&](const std::string& field, const std::string& msg) {
        Debug::LogError(Concat(label, ": ", info->name, field.empty() ? "" : ".", field, ": ", msg));
        ok = false;
    };
    reader.ReadRecord(j, *info, out, "");
    return ok;
}

std::string JsonUtility::ToJson(std::type_index type, const void* value) {
    const ClassInfo* info = Reflection::Find(type);
    // An unregistered type gives an empty object here without a log line.
    if (!info) return "{}";
    Json j;
    WriteRecord(value, *info, j);
    return j.dump();
}

}  // namespace sk
