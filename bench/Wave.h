#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "creatures/PathNode.h"
#include "creatures/WormManager.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"

namespace sk::bench {

// A headless game with the creature templates and a floor node of `count` spiders on a square
// of points; the level controller is never activated, so only the creatures run. `dataTag`
// names the benchmark's own save folder.
struct Wave {
    std::unique_ptr<Runtime> runtime;
    GameManager* gm = nullptr;
    PathNode* node = nullptr;

    Wave(int count, const std::string& dataTag) {
        Debug::SetEcho(false);
        AppOptions o;
        o.headless = true;
        o.fixedDt = 1.0f / 60.0f;
        o.dataDir = (std::filesystem::temp_directory_path() / dataTag).string();
        o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Runtime>(o);
        GameObject* holder = GameObject::Create("GameManager");
        holder->SetActive(false);
        gm = holder->AddComponent<GameManager>();
        GameManager::instance = gm;
        gm->gp = GamePhase::Play;
        gm->wormManager = Instantiate(Resources::LoadPrefab("Prefabs/WormManager"))->GetComponent<WormManager>();
        GameObject* root = GameObject::Create("Node");
        for (int i = 0; i < 4; ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), root->transform());
            p->transform()->SetLocalPosition(Vector3(i % 2 ? 2.0f : -2.0f, 0, i < 2 ? 2.0f : -2.0f));
        }
        node = root->AddComponent<PathNode>();
        node->pathNodeMoveType = PathNodeMoveType::Loop;
        node->spiderCount = count;
        runtime->Frame();
    }
    ~Wave() { GameManager::instance = nullptr; }
    Wave(const Wave&) = delete;
    Wave& operator=(const Wave&) = delete;
};

}  // namespace sk::bench
