#pragma once
// A play scene with a region of the test's own, scripted touches, and helpers that play it the
// way a player does: drag the view onto a creature, tap it.
#include <string>

#include "camera/CameraFollow.h"
#include "creatures/Region.h"
#include "creatures/Worm.h"
#include "level/PlaySceneFixture.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/render/Camera.h"

namespace sk::test {

class HuntLevelFixture : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        input = ScriptedInput::Install();
    }

    void UseRegion(const std::string& json) {
        WriteFile(root() + "/Level/Level_1.json", json);
        Resources::ClearCache();
    }

    // Starts the level and waits for the first search.
    GameManager* StartSearch() {
        GameManager* gm = StartLevel();
        if (!gm) return nullptr;
        gm->GameStartClick();
        StepUntil([&] { return gm->gp == GamePhase::Start; }, 5);
        return gm;
    }

    // The viewport point of the creature: x, y in [0, 1] when in view, z its depth.
    static Vector3 Viewport(GameObject* creature) {
        return Camera::main()->WorldToViewportPoint(creature->transform()->position());
    }

    // Strokes of the finger that turn the view towards the creature until the search ends.
    bool DragOnto(GameManager* gm, GameObject* creature, float maxSeconds = 20) {
        Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
        for (int stroke = 0; stroke < static_cast<int>(maxSeconds * 4) && gm->gp == GamePhase::Start; ++stroke) {
            Vector2 finger = centre;
            input->TouchBegin(0, finger);
            Step();
            for (int i = 0; i < 15 && gm->gp == GamePhase::Start; ++i) {
                Vector3 v = Viewport(creature);
                // Dragging right turns left and dragging down tilts up.
                float dx = v.z < 0 ? -20.0f : (v.x > 0.55f ? -12.0f : (v.x < 0.45f ? 12.0f : 0.0f));
                float dy = v.z < 0 ? 0.0f : (v.y < 0.45f ? 12.0f : (v.y > 0.55f ? -12.0f : 0.0f));
                finger += Vector2(dx, dy);
                input->TouchMove(0, finger);
                Step();
            }
            input->TouchEnd(0);
            Step();
        }
        return gm->gp != GamePhase::Start;
    }

    // Taps the creature where it is on screen until it dies.
    bool TapUntilDead(GameObject* creature, int attempts = 20) {
        Ref<Worm> worm = creature->GetComponent<Worm>();
        for (int i = 0; i < attempts; ++i) {
            if (!worm || worm->wormState == WormState::Death) return true;
            Vector3 s = Camera::main()->WorldToScreenPoint(creature->transform()->position() + Vector3(0, 0.06f, 0));
            input->Tap(Vector2(s.x, s.y));
            StepSeconds(0.5f);
        }
        return !worm || worm->wormState == WormState::Death;
    }

    ScriptedInput* input = nullptr;
};

}  // namespace sk::test
