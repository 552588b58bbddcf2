#pragma once
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace sk {

// Writes every event as one JSON object per line and keeps the latest ones in memory for
// inspection. The file is bounded: past MAX_FILE_BYTES it becomes PATH.1 (replacing the one
// before) and a new file begins, so the recent events stay on disk in at most twice that.
class AnalyticsLog final : public AnalyticsSink {
public:
    static constexpr uintmax_t MAX_FILE_BYTES = 1024 * 1024;
    explicit AnalyticsLog(std::string path, uintmax_t maxFileBytes = MAX_FILE_BYTES);
    void Write(const AnalyticsRecord& record) override;

    const std::string& path() const { return path_; }
    static constexpr size_t KEPT_RECORDS = 256;
    // The latest KEPT_RECORDS events, oldest first.
    std::vector<AnalyticsRecord> records() const;
    static std::string ToJsonLine(const AnalyticsRecord& record);

private:
    bool Open();
    void Rotate();

    std::string path_;
    uintmax_t maxFileBytes_;
    uintmax_t fileBytes_ = 0;  // what the open file holds
    std::ofstream out_;
    bool failed_ = false;
    mutable std::mutex mutex_;
    std::deque<AnalyticsRecord> records_;
};

}  // namespace sk
