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
#include "player/Player.h"

namespace sk::test {

// A floor wave of `spiders` creatures ahead of the viewpoint; "hidden" puts a cupboard wave first.
inline std::string FloorRegion(int spiders, bool hidden = false, int waves = 1) {
  std::string floorWave = R"({ "name": "Wave_N", "components": [ { "type": "SpiderPath", "endTime": 120, "pathNodes": ["Region_1/Wave_N/Floor"] } ],
      "children": [ { "name": "Floor", "position": [0, 0, 3],
        "components": [ { "type": "PathNode", "pathNodeType": "Plane", "spiderCount": COUNT, "distanceFollow": 6 } ],
        "children": [ { "name": "P0", "position": [-0.1, 0, 0] }, { "name": "P1", "position": [0.1, 0, 0] },
                      { "name": "P2", "position": [0, 0, 0.1] } ] } ] })";
  std::string hiddenWave = R"({ "name": "Hidden", "components": [ { "type": "SpiderPath", "endTime": 120,
        "outLinePlace": "Region_1/Cupboard/Inside", "viewNode": "Region_1/CupboardView", "pathNodes": ["Region_1/Hidden/Node"] } ],
      "children": [ { "name": "Node", "components": [ { "type": "PathNode", "pathNodeType": "Plane", "spiderCount": 1 } ],
        "children": [ { "name": "P0", "position": [1, 0.02, 2.5] }, { "name": "P1", "position": [1, 0, 1.6] },
                      { "name": "P2", "position": [0.2, 0, 1.6] } ] } ] })";
  std::string paths, children;
  if (hidden) {
    paths += R"("Region_1/Hidden",)";
    children += hiddenWave + ",";
  }
  for (int w = 0; w < waves; ++w) {
    std::string wave = floorWave;
    for (size_t at; (at = wave.find("Wave_N")) != std::string::npos;) wave.replace(at, 6, "Wave_" + std::to_string(w));
    wave.replace(wave.find("COUNT"), 5, std::to_string(spiders));
    paths += "\"Region_1/Wave_" + std::to_string(w) + "\",";
    children += wave + ",";
  }
  paths.pop_back();
  return R"({ "name": "Region_1",
  "components": [ { "type": "Region", "cameraPos": ["Region_1/View_0", "Region_1/View_1", "Region_1/View_2"],
                    "spiderPaths": [)" + paths + R"(] } ],
  "children": [
    { "name": "Ground", "tag": "scene", "position": [0, -0.05, 0], "components": [ { "type": "BoxCollider", "size": [20, 0.1, 20] } ] },
    { "name": "View_0", "position": [0, 2.87, 0], "rotation": [40, 0, 0] },
    { "name": "View_1", "position": [0, 2.87, 0.5], "rotation": [40, 0, 0] },
    { "name": "View_2", "position": [0, 2.87, 1], "rotation": [40, 0, 0] },
    { "name": "CupboardView", "position": [0.6, 1.6, 0.8], "rotation": [15, 20, 0] },
    { "name": "Cupboard", "tag": "conceal_place", "position": [1, 0.5, 2.5],
      "components": [ { "type": "BoxCollider", "size": [0.8, 1, 0.6] }, { "type": "Outline" } ],
      "children": [ { "name": "Inside", "position": [0, -0.3, 0] } ] },
    { "name": "Box", "position": [-1.5, 0.5, 2.5], "components": [ { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] } ] },
    )" + children.substr(0, children.size() - 1) + "] }";
}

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

// A one-creature floor level started, with the player's weapons set up.
class ArmedLevelFixture : public HuntLevelFixture {
protected:
    void SetUp() override {
        HuntLevelFixture::SetUp();
        UseRegion(FloorRegion(1));
        gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        gm->player->InitArms();
    }

    GameManager* gm = nullptr;
};

}  // namespace sk::test
