#pragma once
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace sk {

// Writes every event as one JSON object per line and keeps the latest ones in memory for
// inspection (the file has them all; a long run must not grow without end).
class AnalyticsLog final : public AnalyticsSink {
public:
    explicit AnalyticsLog(std::string path);
    void Write(const AnalyticsRecord& record) override;

    const std::string& path() const { return path_; }
    static constexpr size_t KEPT_RECORDS = 256;
    // The latest KEPT_RECORDS events, oldest first.
    std::vector<AnalyticsRecord> records() const;
    static std::string ToJsonLine(const AnalyticsRecord& record);

private:
    std::string path_;
    std::ofstream out_;
    bool failed_ = false;
    mutable std::mutex mutex_;
    std::deque<AnalyticsRecord> records_;
};

}  // namespace sk
