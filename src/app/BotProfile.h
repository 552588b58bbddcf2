#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sk {

enum class PlayerKind { Perfect, Human };

// How the bot plays. The perfect player acts on what it sees at once, drags as far as it likes
// and taps exactly on the creature. The human player acts on what it saw REACTION_TIME ago (and
// not at all until it has watched the same thing that long), drags at a hand's speed and taps
// with a spread that grows with the creature's speed on screen. Distances are in reference
// pixels (the 720 x 1280 canvas) and scaled to the screen.
class BotProfile {
public:
    static constexpr float REACTION_TIME = 0.3f;      // s
    static constexpr float MAX_DRAG_SPEED = 2000.0f;  // reference pixels a second
    static constexpr float AIM_SPREAD = 12.0f;        // reference pixels
    static constexpr float AIM_MOTION_TIME = 0.15f;   // s of on-screen movement added to the spread
    static constexpr float REFERENCE_WIDTH = 720.0f;

    // "perfect" or "human".
    static std::optional<PlayerKind> Parse(std::string_view name);
    static const char* Name(PlayerKind kind);

    // The human's draws come from its own generator, seeded from the run's seed, so runs repeat
    // and the game's random stream stays as the perfect player leaves it.
    BotProfile(PlayerKind kind, uint32_t seed);

    PlayerKind kind() const { return kind_; }

    // What the bot looks at this frame: `subject` names the situation (the creature and the
    // level phase); a new one starts the reaction over. `screen` is the subject's screen point.
    void See(float now, const void* subject, int phase, Vector3 world, Vector2 screen, float screenWidth);
    // Where the bot believes the subject is: now for the perfect player, REACTION_TIME ago for
    // the human, nothing while the human has not yet watched it that long.
    std::optional<Vector3> Perceived() const;
    // The subject's speed on screen as perceived, in reference pixels a second.
    float PerceivedScreenSpeed() const;

    // The longest drag step of a frame, in screen pixels.
    float MaxDragStep(float perfectStep, float dt, float screenWidth) const;
    // Added to an aimed tap, in screen pixels: a point drawn evenly from the disc whose radius
    // is AimSpread(). Zero, and no draw, for the perfect player.
    Vector2 AimOffset(float screenWidth);
    // The aim's spread radius in reference pixels.
    float AimSpread() const;

private:
    struct Sample {
        float time;
        Vector3 world;
        Vector2 screen;  // reference pixels
    };
    const Sample* SeenAgo(float seconds) const;
    float Uniform();  // [0, 1)

    PlayerKind kind_;
    std::mt19937 rng_;
    const void* subject_ = nullptr;
    int phase_ = -1;
    float now_ = 0;
    std::deque<Sample> seen_;  // oldest first
};

}  // namespace sk
