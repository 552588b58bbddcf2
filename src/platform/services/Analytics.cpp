/*
 * Turns calls to the two event SDKs into AnalyticsRecord values and writes them to one shared
 * sink. Each call asks Analytics::sink() anew, so a sink installed later takes effect from the
 * next event. The initialised flag is separate state: the logging calls do not consult it.
 */
#include "platform/services/Analytics.h"

#include <atomic>
#include <mutex>

#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AnalyticsLog.h"

namespace sk {
namespace {

std::mutex gSinkMutex;
std::shared_ptr<AnalyticsSink> gInstalled;
std::shared_ptr<AnalyticsLog> gDefault;  // follows the preferences' data directory
std::atomic<bool> gAppEventsInitialized{false};

}  // namespace

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    std::lock_guard<std::mutex> lock(gSinkMutex);
    // Null takes the installed sink away, and events go to the default log again.
    gInstalled = std::move(sink);
}

std::shared_ptr<AnalyticsSink> Analytics::sink() {
    std::lock_guard<std::mutex> lock(gSinkMutex);
    if (gInstalled) return gInstalled;
    std::string path = PlayerPrefs::dataDirectory() + "/analytics.jsonl";
    // The path is compared on each call, so a changed data directory gets a new log. While it is
    // unchanged the same log is reused, along with its open file and kept records.
    if (!gDefault || gDefault->path() != path) gDefault = std::make_shared<AnalyticsLog>(path);
    return gDefault;
}

bool AppEvents::IsInitialized() { return gAppEventsInitialized.load(); }

// The desktop SDK has nothing to connect to: it is ready at once.
void AppEvents::Init(std::function<void()> onInitComplete) {
    // Set before the callback, so code run from it already sees IsInitialized() as true.
    gAppEventsInitialized.store(true);
    if (onInitComplete) onInitComplete();
}

void AppEvents::ActivateApp() { Debug::Log("App events: app activated"); }

void AppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const AnalyticsParams& params) {
    Analytics::sink()->Write(AnalyticsRecord{"app-events", name, params, valueToSum, std::nullopt});
}

void AppEvents::LogPurchase(float amount, const std::string& currency, const AnalyticsParams& params) {
    // The amount travels in valueToSum, and only this call fills in the currency.
    Analytics::sink()->Write(AnalyticsRecord{"app-events", "purchase", params, amount, currency});
}

void AppEvents::Reset() { gAppEventsInitialized.store(false); }

void Attribution::SendEvent(const std::string& name, const AttributionParams& params) {
    AnalyticsParams values;
    for (const auto& [k, v] : params) values.emplace_back(k, v);
    Analytics::sink()->Write(AnalyticsRecord{"attribution", name, std::move(values), std::nullopt, std::nullopt});
}

}  // namespace sk
