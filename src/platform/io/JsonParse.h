#pragma once
// Platform side only: JSON text parsed with depth and size limits.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {

// Our deepest file nests 24 levels. The readers walk values recursively at well under 1 KiB of
// stack a level, so 128 levels stay below 128 KiB: far inside the smallest stack we ship on
// (512 KiB for a phone's secondary thread; the browser module's is 5 MiB).
constexpr int kMaxJsonDepth = 128;
// The largest file is about 300 KB.
constexpr size_t kMaxJsonBytes = 64u << 20;

// `text` parsed; nothing when it is too large, nested too deep or not JSON, with `error` saying
// which (naming the depth).
template <class J>
std::optional<J> ParseJson(std::string_view text, std::string& error) {
    if (text.size() > kMaxJsonBytes) {
        error = Concat("the text is ", text.size(), " bytes, more than the ", kMaxJsonBytes, " allowed");
        return std::nullopt;
    }
    bool tooDeep = false;
    // The callback sees each level as it opens, before anything is built below it.
    auto limit = [&](int depth, nlohmann::json::parse_event_t event, J&) {
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            tooDeep = true;
            throw std::length_error("too deep");
        }
        return true;
    };
    try {
        return J::parse(text, limit);
    } catch (const std::exception& e) {
        error = tooDeep ? Concat("nested deeper than ", kMaxJsonDepth, " levels") : Concat("not valid JSON: ", e.what());
        return std::nullopt;
    }
}

// As above, with the one error line naming `label` (the file or stored key).
template <class J>
std::optional<J> ParseJson(std::string_view text, std::string_view label) {
    std::string error;
    std::optional<J> j = ParseJson<J>(text, error);
    if (!j) Debug::LogError(Concat(label, ": ", error));
    return j;
}

}  // namespace sk
