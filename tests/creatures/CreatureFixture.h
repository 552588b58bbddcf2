#pragma once
// Scenes for the creature tests: a level controller that is never activated (so none of its
// level set-up runs) holds the creature templates and the live list, and helpers build node
// roots with points and bare creatures.
#include <string>
#include <vector>

#include "creatures/PathNode.h"
#include "creatures/SpiderPath.h"
#include "creatures/Worm.h"
#include "creatures/WormManager.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneFixture.h"

namespace sk::test {

class CreatureFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* holder = GameObject::Create("GameManager");
        holder->SetActive(false);
        gm = holder->AddComponent<GameManager>();
        GameManager::instance = gm;
        Hunt::current = gm;
        GameObject* templates = Spawn("Prefabs/WormManager");
        ASSERT_NE(templates, nullptr);
        gm->wormManager = templates->GetComponent<WormManager>();
    }

    void TearDown() override {
        GameManager::instance = nullptr;
        Hunt::current = nullptr;
        SceneFixture::TearDown();
    }

    // A node root at `origin` whose children are points at the given local positions.
    GameObject* MakeNodeRoot(const std::string& name, const std::vector<Vector3>& points,
                             Vector3 origin = Vector3::zero, Transform* parent = nullptr) {
        GameObject* root = GameObject::Create(name, parent);
        root->transform()->SetPosition(origin);
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), root->transform());
            p->transform()->SetLocalPosition(points[i]);
        }
        return root;
    }

    // A creature with a body, a weightless rigid body and a trigger box, on `root`'s first point.
    Worm* MakeWorm(GameObject* root, PathNodeMoveType move, bool isAct = true) {
        GameObject* obj = GameObject::Create("Worm", root->transform());
        obj->SetTag("worm");
        GameObject::Create("Body", obj->transform());
        auto* rb = obj->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        obj->AddComponent<BoxCollider>()->SetIsTrigger(true);
        obj->transform()->SetLocalPosition(root->transform()->GetChild(0)->localPosition());
        Worm* worm = obj->AddComponent<Worm>();
        for (Transform* c : root->transform()->children())
            if (c->gameObject() != obj) worm->path.emplace_back(c->gameObject());
        worm->pathNodeMoveType = move;
        worm->isAct = isAct;
        return worm;
    }

    int IndexOf(const Worm* worm, const GameObject* point) const {
        for (size_t i = 0; i < worm->path.size(); ++i)
            if (worm->path[i].get() == point) return static_cast<int>(i);
        return -1;
    }

    // Steps frame by frame and records every change of target, as path indexes.
    std::vector<int> TargetsOver(Worm* worm, float seconds) {
        std::vector<int> seen;
        const GameObject* last = nullptr;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step();
            if (worm->target.get() != last) {
                last = worm->target.get();
                seen.push_back(IndexOf(worm, last));
            }
        }
        return seen;
    }

    GameManager* gm = nullptr;
};

}  // namespace sk::test
