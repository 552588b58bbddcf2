#pragma once
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace sk {

// Writes every event as one JSON object per line and keeps them in memory for inspection.
class AnalyticsLog final : public AnalyticsSink {
public:
    explicit AnalyticsLog(std::string path);
    void Write(const AnalyticsRecord& record) override;

    const std::string& path() const { return path_; }
    std::vector<AnalyticsRecord> records() const;
    static std::string ToJsonLine(const AnalyticsRecord& record);

private:
    std::string path_;
    std::ofstream out_;
    bool failed_ = false;
    mutable std::mutex mutex_;
    std::vector<AnalyticsRecord> records_;
};

}  // namespace sk
