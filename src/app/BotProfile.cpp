/*
 * Keeps a short history of what the bot looks at and answers the questions about aim from it. See
 * comes first in a frame: it stores the sample and the clock that the lookups measure back from.
 * The perfect player's history is a single sample, so it acts on the present; the human's lookups
 * go back by the reaction time and find nothing until the history is that long. Only AimOffset
 * advances the generator.
 */
#include "app/BotProfile.h"

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

// Frame times are sums of floats: a sample taken exactly REACTION_TIME ago must count.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

std::optional<PlayerKind> BotProfile::Parse(std::string_view name) {
    if (name == "perfect") return PlayerKind::Perfect;
    if (name == "human") return PlayerKind::Human;
    return std::nullopt;
}

const char* BotProfile::Name(PlayerKind kind) { return kind == PlayerKind::Human ? "human" : "perfect"; }

BotProfile::BotProfile(PlayerKind kind, uint32_t seed) : kind_(kind), rng_(seed ^ 0x9e3779b9u) {}

void BotProfile::See(float now, const void* subject, int phase, Vector3 world, Vector2 screen, float screenWidth) {
    if (subject != subject_ || phase != phase_) {
        subject_ = subject;
        phase_ = phase;
        seen_.clear();
    }
    now_ = now;
    const float toReference = REFERENCE_WIDTH / screenWidth;
    seen_.push_back(Sample{now, world, screen * toReference});
    if (kind_ == PlayerKind::Perfect) {
        // Drops all but the sample just pushed, so Perceived returns this frame's position.
        seen_.erase(seen_.begin(), seen_.end() - 1);
        return;
    }
    // Keep what the reaction and the speed estimate still need.
    const float horizon = REACTION_TIME + AIM_MOTION_TIME + kTimeSlack;
    while (seen_.size() > 2 && seen_[1].time <= now - horizon) seen_.pop_front();
}

// The newest sample at least `seconds` old, or null when the history is too short. With samples at
// 0.1, 0.2, 0.3 and 0.4 and now_ at 0.4, asking for 0.3 gives the one at 0.1. The walk stops at
// the first sample that is too new, so it relies on time order. The pointer is good only until the
// next See.
const BotProfile::Sample* BotProfile::SeenAgo(float seconds) const {
    const Sample* found = nullptr;
    for (const Sample& s : seen_) {
        if (s.time > now_ - seconds + kTimeSlack) break;
        found = &s;
    }
    return found;
}

std::optional<Vector3> BotProfile::Perceived() const {
    if (seen_.empty()) return std::nullopt;
    if (kind_ == PlayerKind::Perfect) return seen_.back().world;
    const Sample* s = SeenAgo(REACTION_TIME);
    if (!s) return std::nullopt;
    return s->world;
}

float BotProfile::PerceivedScreenSpeed() const {
    const Sample* to = kind_ == PlayerKind::Perfect ? (seen_.empty() ? nullptr : &seen_.back()) : SeenAgo(REACTION_TIME);
    if (!to) return 0;
    const float lag = kind_ == PlayerKind::Perfect ? 0 : REACTION_TIME;
    // The human needs 0.45 s of history before this finds a second sample; until then the speed is
    // 0. The perfect player's one sample never gives a pair, so its speed stays 0.
    const Sample* from = SeenAgo(lag + AIM_MOTION_TIME);
    if (!from || from == to || to->time <= from->time) return 0;
    return Vector2::Distance(to->screen, from->screen) / (to->time - from->time);
}

float BotProfile::MaxDragStep(float perfectStep, float dt, float screenWidth) const {
    if (kind_ == PlayerKind::Perfect) return perfectStep;
    // At 1/60 s on a screen 1440 wide the limit is 2000 / 60 * 2, about 67 pixels.
    return std::min(perfectStep, MAX_DRAG_SPEED * dt * screenWidth / REFERENCE_WIDTH);
}

float BotProfile::AimSpread() const { return AIM_SPREAD + AIM_MOTION_TIME * PerceivedScreenSpeed(); }

Vector2 BotProfile::AimOffset(float screenWidth) {
    if (kind_ == PlayerKind::Perfect) return Vector2(0, 0);
    // A disc's area grows with the square of its radius, so without the root the taps would crowd
    // the centre. A draw of 0.25 gives half the radius, which encloses a quarter of the area.
    const float radius = AimSpread() * std::sqrt(Uniform()) * screenWidth / REFERENCE_WIDTH;
    const float angle = Uniform() * 6.2831853f;
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

// By hand rather than std::uniform_real_distribution, whose draws differ between libraries.
float BotProfile::Uniform() { return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f); }

}  // namespace sk
