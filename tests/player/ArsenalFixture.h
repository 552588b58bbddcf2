#pragma once
// The armed one-creature level with a chosen weapon of the play scene in the hand.
#include <vector>

#include "level/HuntLevelFixture.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "player/arms/Arms.h"

namespace sk::test {

class ArsenalFixture : public ArmedLevelFixture {
protected:
    // The scene's weapon of that name, held and shown.
    template <class T>
    T* Hold(const char* name) {
        for (Arms* arms : gm->player->ArmsArray)
            if (arms && arms->gameObject()->name() == name) {
                gm->player->SetArms(arms);
                gm->player->ShowArms();
                Step();
                return dynamic_cast<T*>(arms);
            }
        return nullptr;
    }

    // Starts the level and waits for the search: the wave's creatures are out.
    void StartWave() {
        gm->GameStartClick();
        ASSERT_TRUE(StepUntil([&] { return gm->gp == GamePhase::Start; }, 3));
        ASSERT_FALSE(gm->spiders.empty());
    }

    // Root objects that carry component T.
    template <class T>
    std::vector<T*> Roots() {
        std::vector<T*> found;
        for (GameObject* root : World::ActiveScene()->roots())
            if (auto* c = root->GetComponent<T>()) found.push_back(c);
        return found;
    }

    static bool Dead(GameObject* creature) {
        Worm* worm = creature ? creature->GetComponent<Worm>() : nullptr;
        return worm && worm->wormState == WormState::Death;
    }
};

}  // namespace sk::test
