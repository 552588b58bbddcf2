/*
 * Turns each level event into one key and value pair and hands it to both analytics services, with
 * the three named events differing only in the event name.
 */
#include "ads/SentEvent.h"

#include "platform/services/Analytics.h"

namespace sk {

void SentEvent::SentEventLog(std::string eventName, std::string key, std::string value) {
    // Key and value are not moved here, because the second send still needs them.
    AppEvents::LogAppEvent(eventName, std::nullopt, AnalyticsParams{{key, value}});
    Attribution::SendEvent(eventName, AttributionParams{{key, value}});
}

void SentEvent::GameStart(std::string value) { SentEventLog(GAME_START, LEVEL, std::move(value)); }

void SentEvent::GameComplete(std::string value) { SentEventLog(GAME_COMPLETE, LEVEL, std::move(value)); }

void SentEvent::GameFail(std::string value) { SentEventLog(GAME_FAIL, LEVEL, std::move(value)); }

}  // namespace sk
