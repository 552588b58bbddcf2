#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sk {

// A parameter value of the app-events SDK: a string or a 32-bit integer (flags as 0 or 1).
using AnalyticsValue = std::variant<std::string, int>;
// Parameters keep the order in which the caller gave them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;
using AttributionParams = std::vector<std::pair<std::string, std::string>>;

// One event as it reaches an analytics peer.
struct AnalyticsRecord {
    std::string sdk;  // "app-events" or "attribution"
    std::string name;
    AnalyticsParams params;
    std::optional<float> valueToSum;
    std::optional<std::string> currency;  // purchases only
};

// Where the SDKs' events go: the desktop writes them as JSON lines; phones hand them to vendors.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsRecord& record) = 0;
};

// The app-events SDK.
class AppEvents {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParams& params);
    static void LogPurchase(float amount, const std::string& currency, const AnalyticsParams& params);

    // Tests: start again uninitialised.
    static void Reset();
};

// The attribution SDK.
class Attribution {
public:
    static void SendEvent(const std::string& name, const AttributionParams& params);
};

// Both SDKs write to one sink. Without one installed, events go to analytics.jsonl in the data
// directory of the preferences store.
class Analytics {
public:
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static std::shared_ptr<AnalyticsSink> sink();
};

}  // namespace sk
