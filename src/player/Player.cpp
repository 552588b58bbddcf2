/*
 * Chooses the weapon for the level and turns press, move and lift positions into shots. InitArms
 * needs hunt to be set, and the control methods do nothing useful until it has chosen a weapon. A
 * shot sets playerState to Loading, stores the aim in the hand and lets the hand fire; Update goes
 * back to Walk once the weapon's ready flag is up. Loading keeps further presses from firing in
 * between.
 */
#include "player/Player.h"

#include "creatures/Tag.h"
#include "data/G.h"
#include "data/Progress.h"
#include "hunt/Hunt.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/AudioManager.h"
#include "player/arms/Boomb.h"
#include "player/arms/Darts.h"
#include "player/Hand.h"

namespace sk {

SK_ENUM(PlayerState, {{"Idle", PlayerState::Idle},
                      {"Walk", PlayerState::Walk},
                      {"Atk", PlayerState::Atk},
                      {"Loading", PlayerState::Loading}});
SK_ENUM(ArmsType, {{"Darts", ArmsType::Darts},
                   {"Bomb", ArmsType::Bomb},
                   {"Flamethrower", ArmsType::Flamethrower},
                   {"Pistol", ArmsType::Pistol}});

SK_COMPONENT(Player, Behaviour) {
    r.Field("player", &Player::player);
    r.Field("armsType", &Player::armsType);
    r.Field("moveType", &Player::moveType);
    r.Field("hand", &Player::hand);
    r.Field("ArmsArray", &Player::ArmsArray);
    r.Field("collimator", &Player::collimator);
    r.Field("flamethrowerLight", &Player::flamethrowerLight);
    r.Field("playerState", &Player::playerState);
    r.Method("InitArms", &Player::InitArms);
    r.Method("ShowArms", &Player::ShowArms);
    r.Method("HideArms", &Player::HideArms);
}

namespace {

void SetTintAlpha(Image* image, float alpha) { image->color = Color(0, 0, 0, alpha); }

}  // namespace

std::string Player::weaponOverride;

// Callers pass a configuration id minus one, so an id of 0 arrives as -1 and takes the error path
// like an empty slot.
Arms* Player::ArmsAt(int index) const {
    if (index >= 0 && index < static_cast<int>(ArmsArray.size()) && ArmsArray[index]) return ArmsArray[index];
    Debug::LogError(Concat(gameObject()->name(), ": Player.ArmsArray has no weapon at index ", index));
    return nullptr;
}

Vector2 Player::CollimatorPos() const {
    Vector3 p = collimator ? collimator->transform()->position() : Vector3::zero;
    return Vector2(p.x, p.y);
}

void Player::Start() {
    if (moveType == MoveType::Rocker && collimator) collimator->SetActive(true);
    playerState = PlayerState::Walk;
}

void Player::Update() {
    if (playerState == PlayerState::Loading && arms() && arms()->IsCanAtk()) playerState = PlayerState::Walk;
    if (flamethrowerLight) {
        float a = flamethrowerLight->color.a;
        // The tint fades by 0.3 alpha per second, so from 0.2 it is gone in about 0.67 seconds. A
        // step may end just below zero; the next frame sets it to 0.
        SetTintAlpha(flamethrowerLight, a < 0 ? 0 : a - 0.3f * Time::deltaTime());
    }
}

void Player::InitArms() {
    const GameData& gd = *G::dc.gd;
    const ArmsData* first = gd.armsDatasDict.Find(1);
    // The override beats the saved choice, and the name of record 1 is handed over as the default
    // for that choice.
    std::string use = !weaponOverride.empty() ? weaponOverride : Progress::ChosenWeapon(first ? first->name : "");
    Arms* chosen = nullptr;
    // No early exit: of equal names the last record wins.
    for (const auto& [id, data] : gd.armsDatasDict)
        if (data->name == use) chosen = ArmsAt(id - 1);

    const LevelData& level = hunt->curLevelData;
    // A pending reward level replaces whatever was picked by name, the override included. With
    // level.Arms at 3 it takes ArmsArray[2].
    if (G::RewardLevelPending(gd, Progress::Level())) chosen = ArmsAt(level.Arms - 1);
    // Set on ordinary levels too, so armsType tells what the level configures and can differ from
    // the weapon in use.
    armsType = static_cast<ArmsType>(level.Arms - 1);

    if (!chosen) {
        Debug::Log("没有武器");
        // Reached when no record bears the name or the slot is empty; a Darts component on this
        // object then stands in, so SetArms gets a weapon.
        chosen = gameObject()->AddComponent<Darts>();
    }
    SetArms(chosen);
}

void Player::ShowArms() {
    Arms* w = arms();
    if (!w) return;
    w->gameObject()->SetActive(true);
    if (w->modle) w->modle->SetActive(true);
    if (moveType == MoveType::Rocker && collimator) {
        collimator->SetActive(true);
        if (auto* rect = collimator->GetComponent<RectTransform>()) rect->SetAnchoredPosition(Vector2::zero);
    }
}

// StopIntoCD also raises the ready flag, so a weapon put away halfway through its cooldown is not
// left unready.
void Player::HideArms() {
    Arms* w = arms();
    if (!w) return;
    w->StopIntoCD();
    if (w->modle) w->modle->SetActive(false);
    w->gameObject()->SetActive(false);
    if (moveType == MoveType::Rocker && collimator) collimator->SetActive(false);
}

// Rocker aims at the crosshair, the other schemes at the touched point. ControlMove calls this
// again for weapons that fire while held, and the Loading check then limits them to one shot at a
// time.
void Player::ControlStart(Vector2 pos) {
    Arms* w = arms();
    Vector2 aim = moveType == MoveType::Rocker ? CollimatorPos() : pos;
    if (playerState != PlayerState::Loading && w && hand && w->gameObject()->activeInHierarchy()) {
        // The joystick scheme throws the bomb when the finger lifts.
        if (w->FiresOnRelease() && moveType == MoveType::Rocker) {
            // The press point is kept so that the drag that follows is measured from it.
            lastMouseClickPos = pos;
            return;
        }
        playerState = PlayerState::Loading;
        hand->atkPos = Vector3(aim.x, aim.y, 0);
        if (auto* bomb = dynamic_cast<Boomb*>(w)) {
            RaycastHit hit;
            // The detonator is looked for under the finger itself, not under the aim. A hit sets
            // off the bomb in place of a throw.
            if (Physics::Raycast(Camera::main()->ScreenPointToRay(pos), hit) &&
                hit.gameObject()->CompareTag(Tag::DETONATOR)) {
                Debug::Log(hit.gameObject()->name());
                bomb->DetonateBoomb();
                return;
            }
        }
        // A stream fires at once; other weapons wait for the hand's animation state named by the
        // weapon.
        if (w->FiresAsStream()) hand->Atk();
        else hand->PlayAnimation(w->animationName);
    }
    if (moveType == MoveType::Rocker) lastMouseClickPos = pos;
}

void Player::ControlMove(Vector2 pos) {
    // A jump this large is a new finger, not a drag.
    if (Vector2::Distance(pos, lastMouseClickPos) > 250) lastMouseClickPos = pos;
    if (moveType == MoveType::Rocker && hunt && hunt->gameType == GameType::Phone && collimator) {
        // The crosshair moves by the drag, not to the finger: from (400, 300), a drag from (100,
        // 100) to (130, 90) takes it to (430, 290).
        Vector2 p = CollimatorPos() + (pos - lastMouseClickPos);
        p.x = Mathf::Clamp(p.x, 0.0f, static_cast<float>(Screen::width()));
        p.y = Mathf::Clamp(p.y, 0.0f, static_cast<float>(Screen::height()));
        collimator->transform()->SetPosition(Vector3(p.x, p.y, 0));
        // Updated even when the crosshair is held at the screen edge, so dragging back moves it at
        // once.
        lastMouseClickPos = pos;
    }
    Arms* w = arms();
    if (!w) return;
    if (w->FiresWhileHeld()) ControlStart(pos);
    if (w->FiresAsStream() && flamethrowerLight) {
        float a = flamethrowerLight->color.a;
        // Update takes away 0.3 per second meanwhile, so with a call each frame the tint gains
        // about 0.1 per second until it is held near 0.2.
        SetTintAlpha(flamethrowerLight, a > 0.2f ? 0.2f : a + 0.4f * Time::deltaTime());
    }
}

void Player::ControlEnd(Vector2 pos) {
    Arms* w = arms();
    if (!w) return;
    // Must come before the Loading check: a stream can still be in Loading when the finger lifts,
    // and the early return would leave it running.
    if (w->FiresAsStream()) {
        if (hand && hand->arms) hand->arms->StopAttack();
        if (AudioManager::instance) AudioManager::instance->StopSrcArms();
    }
    if (playerState == PlayerState::Loading || !w->gameObject()->activeInHierarchy()) return;
    if (w->FiresOnRelease() && moveType == MoveType::Rocker && hand) {
        // This scheme has no detonator to tap: with the remote in hand, the lift presses it.
        if (auto* bomb = dynamic_cast<Boomb*>(w); bomb && bomb->boombState == BoombState::Detonate) {
            bomb->DetonateBoomb();
            return;
        }
        Vector2 aim = CollimatorPos();
        playerState = PlayerState::Loading;
        // Lowered before the animation starts; otherwise Update would see a ready weapon and end
        // Loading before the throw.
        w->SetIsCanAtk(false);
        hand->atkPos = Vector3(aim.x, aim.y, 0);
        hand->PlayAnimation(w->animationName);
    }
}

}  // namespace sk
