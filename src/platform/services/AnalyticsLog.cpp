/*
 * Turns each analytics record into a line of JSON, keeps it in a short in-memory list and appends
 * it to a file that is opened on the first write. Write drives the rest under one mutex: it opens
 * the file when needed, rotates it before a line that would pass the limit, and keeps the byte
 * count in step.
 */
#include "platform/services/AnalyticsLog.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

namespace sk {

AnalyticsLog::AnalyticsLog(std::string path, uintmax_t maxFileBytes)
    : path_(std::move(path)), maxFileBytes_(maxFileBytes) {}

std::string AnalyticsLog::ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json j;
    j["sdk"] = record.sdk;
    j["name"] = record.name;
    // Starts as an object so that a record without parameters gives {} and not null. A repeated
    // key keeps its first place and takes the last value.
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
    if (records_.size() > KEPT_RECORDS) records_.pop_front();
    if (failed_) return;
    if (!out_.is_open() && !Open()) return;
    // The newline counts too: with a limit of 100 and 90 bytes written, a line of 9 still fits and
    // one of 10 rotates. An empty file is not rotated, so an oversized line is still written.
    if (fileBytes_ > 0 && fileBytes_ + line.size() + 1 > maxFileBytes_) {
        Rotate();
        if (!Open()) return;
    }
    // One complete line per event, flushed, so a crash never leaves half an object behind.
    out_ << line << '\n';
    out_.flush();
    fileBytes_ += line.size() + 1;
}

// A failure sets failed_ for good, so later writes stop at the in-memory list and the error is
// logged once.
bool AnalyticsLog::Open() {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    out_.open(path_, std::ios::app);
    if (!out_) {
        failed_ = true;
        Debug::LogError("Analytics: cannot open " + path_ + " for writing; only the latest events are kept, in memory");
        return false;
    }
    // Appending continues a file from an earlier run, so its present size has to count towards the
    // limit.
    uintmax_t size = std::filesystem::file_size(path_, ec);
    fileBytes_ = ec ? 0 : size;
    return true;
}

// The full file becomes the older one; the one before it goes.
void AnalyticsLog::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (!ec) return;
    // It cannot be moved aside: start it again rather than let it grow.
    Debug::LogWarning("Analytics: cannot move " + path_ + " aside (" + ec.message() + "); it is started again");
    std::filesystem::remove(path_, ec);
}

std::vector<AnalyticsRecord> AnalyticsLog::records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {records_.begin(), records_.end()};
}

}  // namespace sk
