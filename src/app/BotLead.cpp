#include "app/BotLead.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/Player.h"
#include "player/arms/Arms.h"
#include "player/arms/Bullet.h"

namespace sk {
namespace {

constexpr float kMinFrame = 1e-4f;  // s: two looks closer than this tell nothing about speed
constexpr float kMaxFlight = 2.0f;  // s: aim no further ahead than this
constexpr int kRefinements = 4;

}  // namespace

void BotLead::See(const void* subject, float now, Vector3 world) {
    if (subject != subject_) {
        subject_ = subject;
        velocity_ = Vector3::zero;
    } else if (now - time_ > kMinFrame) {
        velocity_ = (world - last_) / (now - time_);
    } else {
        return;
    }
    time_ = now;
    last_ = world;
}

Vector3 BotLead::Aim(const Player* player, Vector3 position) const {
    Arms* arms = player ? player->arms() : nullptr;
    const Bullet* bullet = arms && arms->armsModel ? arms->armsModel->GetComponent<Bullet>() : nullptr;
    if (!bullet) return position;
    return Intercept(arms->transform()->position(), bullet->speed, position, velocity_);
}

Vector3 BotLead::Intercept(Vector3 muzzle, float speed, Vector3 position, Vector3 velocity) {
    if (speed <= 0) return position;
    // The flight time to where the creature will be, a few times over: it converges quickly
    // while the creature is much slower than the projectile.
    Vector3 aim = position;
    for (int i = 0; i < kRefinements; ++i) {
        float flight = Vector3::Distance(muzzle, aim) / speed;
        if (flight > kMaxFlight) flight = kMaxFlight;
        aim = position + velocity * flight;
    }
    return aim;
}

}  // namespace sk
