/*
 * Turns the weapon in hand into one frame's touch action. A stream weapon is driven right here
 * through the scripted input's finger, a remote bomb goes through BombShot, and the rest come back
 * as a plain tap on the target. holding_ carries the held finger from frame to frame until Lift
 * ends it.
 */
#include "app/BotWeapons.h"

#include "data/G.h"
#include "data/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/Transform.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "player/arms/Boomb.h"
#include "player/arms/BoombBullet.h"

namespace sk {
namespace {

// The remote bomb: throw while the hand holds a bomb; once every thrown bomb rests, press the
// detonator.
BotShot BombShot(Boomb* bomb, Vector2 target) {
    bool resting = false;
    for (const auto& thrown : Boomb::boombBullets) {
        if (!thrown) continue;
        if (thrown->isMove) return {};  // wait for it to land
        resting = true;
    }
    // A resting bomb rules out another throw even when the hand is Ready, so the tap goes to the
    // detonator below.
    if (!resting && bomb->boombState == BoombState::Ready) return {true, target};
    Camera* cam = Camera::main();
    if (!cam || !bomb->boombButton || !bomb->boombButton->activeInHierarchy()) return {};
    Vector3 s = cam->WorldToScreenPoint(bomb->boombButton->transform()->position());
    if (s.z <= 0) return {};
    return {true, Vector2(s.x, s.y)};
}

}  // namespace

BotShot BotWeapons::Aim(Player* player, Vector2 target) {
    Arms* arms = player ? player->arms() : nullptr;
    if (!arms) return {};
    if (arms->FiresAsStream()) {
        // The finger stays down and follows the creature.
        BotShot shot;
        shot.pressed = !holding_;
        if (shot.pressed) input_->TouchBegin(finger_, target);
        else input_->TouchMove(finger_, target);
        holding_ = true;
        // Lift gets no target, so the finger goes up where it was last pressed or moved.
        held_ = target;
        return shot;
    }
    // A finger left down by a stream weapon must go up before another weapon's tap.
    Lift();
    if (auto* bomb = dynamic_cast<Boomb*>(arms)) return BombShot(bomb, target);
    return {true, target};
}

void BotWeapons::Lift() {
    if (!holding_) return;
    input_->TouchEnd(finger_, held_);
    holding_ = false;
}

std::string BotWeapons::RecordName(const Player* player) {
    Arms* arms = player ? player->arms() : nullptr;
    if (!arms || !G::dc.gd) return "";
    for (const ArmsData& record : G::dc.gd->armsDatas) {
        size_t index = static_cast<size_t>(record.id - 1);
        // Ids count from 1: id 3 is ArmsArray[2]. The first test also rejects the huge index that
        // id 0 wraps to.
        if (record.id >= 1 && index < player->ArmsArray.size() && player->ArmsArray[index].get() == arms)
            return record.name;
    }
    return "";
}

bool BotWeapons::RewardLevel() {
    int level = PlayerPrefs::GetInt(G::LEVEL, 1);
    return G::dc.gd && G::RewardLevelPending(*G::dc.gd, level);
}

}  // namespace sk
