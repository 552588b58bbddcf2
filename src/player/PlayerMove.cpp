/*
 * Walks its own object by drag. ControlStart anchors the press, ControlMove turns the offset from
 * that anchor into playerOffsets, and FixedUpdate spends the step. A second move event before the
 * physics step replaces the waiting step rather than adding to it.
 */
#include "player/PlayerMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace sk {

SK_ENUM(MoveType, {{"Rocker", MoveType::Rocker}, {"Rrag", MoveType::Rrag}, {"Click", MoveType::Click}});

SK_COMPONENT(PlayerMove, Behaviour) {
    r.Field("moveType", &PlayerMove::moveType);
    r.Field("radius", &PlayerMove::radius);
    r.Field("speedCircleIn", &PlayerMove::speedCircleIn);
    r.Field("speedCircleOut", &PlayerMove::speedCircleOut);
    r.Field("player", &PlayerMove::player);
}

void PlayerMove::Start() { player = transform(); }

void PlayerMove::ControlStart(Vector2 pos) { lastMouseClickPos = pos; }

void PlayerMove::ControlMove(Vector2 pos) {
    Vector2 d = pos - lastMouseClickPos;
    // With radius 100, a drag of (60, 90) measures about 108, so the outer speed applies; a speed
    // of 5 at 0.02 s gives a step of 0.1.
    float step = (d.magnitude() > radius ? speedCircleOut : speedCircleIn) * Time::fixedDeltaTime();
    playerOffsets = Vector3(d.x, 0, d.y).normalized() * step;
    // Rrag re-anchors, so d is the movement since the last event; the other modes measure from the
    // press point.
    if (moveType == MoveType::Rrag) lastMouseClickPos = pos;
}

void PlayerMove::ControlEnd(Vector2) {}

void PlayerMove::Limit(GameObject*) {}

void PlayerMove::FixedUpdate() {
    // No move event since the last step: the object keeps its rotation and place.
    if (!player || playerOffsets == Vector3::zero) return;
    player->LookAt(player->position() + playerOffsets);
    player->SetPosition(player->position() + playerOffsets);
    // Without this the object would keep walking after the move events stop.
    playerOffsets = Vector3::zero;
}

}  // namespace sk
