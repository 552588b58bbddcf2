/*
 * Serialises each analytics record to a JSON line, keeps it in a bounded queue and appends it to a
 * file that is opened on the first write. One mutex guards the queue, the stream and the failure
 * flag.
 */
#include "platform/services/AnalyticsLog.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

namespace sk {

AnalyticsLog::AnalyticsLog(std::string path) : path_(std::move(path)) {}

std::string AnalyticsLog::ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json j;
    j["sdk"] = record.sdk;
    j["name"] = record.name;
    // Starts as an explicit object so that an event without parameters gives {} and not null. If a
    // key occurs twice, the later value replaces the earlier one.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.params) {
        if (const auto* s = std::get_if<std::string>(&value))
            params[key] = *s;
        else
            params[key] = std::get<int>(value);
    }
    j["params"] = std::move(params);
    if (record.valueToSum) j["valueToSum"] = *record.valueToSum;
    if (record.currency) j["currency"] = *record.currency;
    return j.dump();
}

void AnalyticsLog::Write(const AnalyticsRecord& record) {
    std::string line = ToJsonLine(record);
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
    // The 257th event pushes out the first.
    if (records_.size() > KEPT_RECORDS) records_.pop_front();
    // A failed open is remembered, so the error is logged once and later events skip the file.
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        // The error code only keeps this from throwing; the open below decides whether the file is
        // usable.
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        out_.open(path_, std::ios::app);
        if (!out_) {
            failed_ = true;
            Debug::LogError("Analytics: cannot open " + path_ + " for writing; only the latest events are kept, in memory");
            return;
        }
    }
    // One complete line per event, flushed, so a crash never leaves half an object behind.
    out_ << line << '\n';
    out_.flush();
}

std::vector<AnalyticsRecord> AnalyticsLog::records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied under the lock, so the caller can read it while other threads write.
    return {records_.begin(), records_.end()};
}

}  // namespace sk
