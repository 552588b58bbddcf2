// A crowd in a shipped room: the first level's play scene searching, with N creatures of every
// shipped kind walking small square paths on the open floor in view. One JSON line per run:
// {"n", "mode", "mean_ms", "p99_ms", "draws", "triangles", "peak_mb", "allocs"}; allocs counts the
// operator new calls of one measured frame (mean), through the replacement below.
// Usage: crowd [--n N] [--mode headless|offscreen] [--frames F] [--warm W] [--shot FILE.png]
//        with no --n or no --mode, every missing one of N = 1 10 50 200 1000 and both modes, each
//        in a process of its own (its own peak memory). --shot writes the last offscreen frame.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "creatures/PathNode.h"
#include "creatures/Worm.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessMemory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

extern char** environ;

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
// The replacements pair malloc with free; g++ sees only the names new and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace sk;

constexpr int kCrowds[] = {1, 10, 50, 200, 1000};
constexpr int kPerNode = 10;      // creatures walking one square
constexpr float kSquare = 0.3f;   // side of a node's square of points, m
constexpr float kStep = 0.4f;     // between the nodes' centres, m: a crowd of any size is as dense

// Where the view meets the floor, a little below the middle of the screen.
Vector3 FloorInView() {
    Camera* cam = Camera::main();
    RaycastHit hit;
    if (cam && Physics::Raycast(cam->ViewportPointToRay(Vector3(0.5f, 0.4f, 0)), hit, 50)) return hit.point;
    return Vector3::zero;
}

// Whether a node's square at `at` is open floor: the floor right below, no solid within reach of
// its creatures. A path into a wall or a piece of furniture would have its creatures push against
// it for good, which measures that push rather than the crowd.
bool OpenFloor(Vector3 at) {
    constexpr float kReach = 0.25f, kClearance = 0.05f;
    RaycastHit below;
    if (!Physics::Raycast(at + Vector3(0, kClearance, 0), Vector3::down, below, 2 * kClearance) ||
        std::fabs(below.point.y - at.y) > 0.01f)
        return false;
    for (Collider* c : Physics::OverlapSphere(at + Vector3(0, kReach + kClearance, 0), kReach))
        if (!c->isTrigger()) return false;
    return true;
}

// Nodes of up to kPerNode creatures on the open cells of a grid nearest `centre`, the kinds taken
// in turn. False when the floor has too few open cells for the crowd.
bool PlaceCrowd(int n, Vector3 centre, std::vector<PathNode*>& nodes) {
    constexpr int kReachCells = 12;  // the grid's half side, in cells
    std::vector<Vector3> cells;
    for (int gz = -kReachCells; gz <= kReachCells; ++gz)
        for (int gx = -kReachCells; gx <= kReachCells; ++gx) {
            Vector3 at = centre + Vector3(static_cast<float>(gx), 0, static_cast<float>(gz)) * kStep;
            if (OpenFloor(at)) cells.push_back(at);
        }
    // Nearest first; the sort is stable, so ties keep the grid's order and every run is the same.
    std::stable_sort(cells.begin(), cells.end(),
                     [&](Vector3 a, Vector3 b) { return (a - centre).sqrMagnitude() < (b - centre).sqrMagnitude(); });
    const int count = (n + kPerNode - 1) / kPerNode;
    if (static_cast<int>(cells.size()) < count) {
        fprintf(stderr, "crowd: only %zu open cells of floor for %d nodes\n", cells.size(), count);
        return false;
    }
    for (int k = 0; k < count; ++k) {
        GameObject* root = GameObject::Create("Crowd" + std::to_string(k));
        root->transform()->SetPosition(cells[static_cast<size_t>(k)]);
        for (int i = 0; i < 4; ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), root->transform());
            float h = 0.5f * kSquare;
            p->transform()->SetLocalPosition(Vector3(i == 1 || i == 2 ? h : -h, 0, i < 2 ? h : -h));
        }
        auto* node = root->AddComponent<PathNode>();
        node->pathNodeMoveType = PathNodeMoveType::Loop;
        const int here = std::min(kPerNode, n - k * kPerNode);
        int kinds[6] = {};
        for (int i = 0; i < here; ++i) ++kinds[(k * kPerNode + i) % 6];
        node->spiderCount = kinds[0];
        node->spiderBigCount = kinds[1];
        node->cockroachCount = kinds[2];
        node->cockroachBigCount = kinds[3];
        node->scorpionPerfab = kinds[4];
        node->scorpionBigPerfab = kinds[5];
        nodes.push_back(node);
    }
    return true;
}

int RunOne(int n, bool offscreen, int frames, int warm, const std::string& shot) {
    Debug::SetEcho(false);
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    AppOptions o;
    o.headless = !offscreen;
    o.scene = "PlayScene";
    o.fixedDt = 1.0f / 60.0f;
    o.width = 720;
    o.height = 1280;
    o.dataDir = (std::filesystem::temp_directory_path() / ("skitter-crowd-" + std::to_string(getpid()))).string();
    o.assetsDir = std::string(SKITTER_SOURCE_DIR) + "/assets";
    std::filesystem::remove_all(o.dataDir);
    int code = 0;
    {
        Runtime runtime(o);
        if (!runtime.Start()) {
            fprintf(stderr, "crowd: the play scene does not load\n");
            return 1;
        }
        runtime.Frame();
        GameManager* gm = GameManager::instance;
        if (!gm) {
            fprintf(stderr, "crowd: the play scene has no game manager\n");
            return 1;
        }
        gm->GameStartClick();
        for (int i = 0; i < 600 && gm->gp != GamePhase::Start; ++i) runtime.Frame();
        // Searching, with nothing ever found: the view and the interface stay as they are.
        gm->isFound = true;

        std::vector<PathNode*> nodes;
        if (!PlaceCrowd(n, FloorInView(), nodes)) return 1;
        runtime.Frame();  // the nodes' Start counts their creatures
        for (PathNode* node : nodes)
            for (Ref<GameObject>& creature : node->GetWormTransform())
                if (Worm* worm = creature->GetComponent<Worm>()) worm->endTime = 1e9f;  // never attack

        Renderer& renderer = runtime.renderer();
        for (int i = 0; i < warm; ++i) runtime.Frame();
        renderer.WaitIdle();
        std::vector<double> ms;
        ms.reserve(static_cast<size_t>(frames));
        long draws = 0, triangles = 0;
        const long allocationsBefore = gAllocations.load();
        for (int i = 0; i < frames; ++i) {
            auto start = std::chrono::steady_clock::now();
            runtime.Frame();
            renderer.WaitIdle();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            draws += renderer.stats().drawCalls;
            triangles += renderer.stats().triangles;
        }
        if (!shot.empty()) runtime.SaveScreenshot(shot);
        const double allocations = static_cast<double>(gAllocations.load() - allocationsBefore) / frames;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        double mean = 0;
        for (double m : ms) mean += m;
        mean /= static_cast<double>(frames);
        const size_t count = sorted.size();
        const double p99 = sorted[std::min(count - 1, (count * 99 + 99) / 100 - 1)];
        printf("{\"n\": %d, \"mode\": \"%s\", \"mean_ms\": %.3f, \"p99_ms\": %.3f, \"draws\": %ld, \"triangles\": %ld, "
               "\"peak_mb\": %.1f, \"allocs\": %.1f}\n",
               n, offscreen ? "offscreen" : "headless", mean, p99, draws / frames, triangles / frames, PeakResidentMegabytes(),
               allocations);
        fflush(stdout);
    }
    std::filesystem::remove_all(o.dataDir);
    return code;
}

// This program again for one run: each gets a fresh process and its own peak memory.
int Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int n = -1, frames = -1, warm = 60;
    std::string mode, shot;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--n") n = std::atoi(argv[i + 1]);
        else if (key == "--mode") mode = argv[i + 1];
        else if (key == "--frames") frames = std::atoi(argv[i + 1]);
        else if (key == "--warm") warm = std::atoi(argv[i + 1]);
        else if (key == "--shot") shot = argv[i + 1];
        else {
            fprintf(stderr, "usage: crowd [--n N] [--mode headless|offscreen] [--frames F] [--warm W] [--shot FILE.png]\n");
            return 2;
        }
    }
    if (argc % 2 == 0 || (!mode.empty() && mode != "headless" && mode != "offscreen")) {
        fprintf(stderr, "usage: crowd [--n N] [--mode headless|offscreen] [--frames F] [--warm W] [--shot FILE.png]\n");
        return 2;
    }
    if (n >= 0 && !mode.empty()) {
        // Long enough for a steady mean, short enough for the big offscreen crowds.
        if (frames <= 0) frames = mode == "headless" ? 300 : (n >= 200 ? 30 : 120);
        return RunOne(std::max(n, 0), mode == "offscreen", frames, warm, shot);
    }
    int failed = 0;
    for (const char* m : {"headless", "offscreen"}) {
        if (!mode.empty() && mode != m) continue;
        for (int crowd : kCrowds) {
            if (n >= 0 && crowd != n) continue;
            std::vector<std::string> args{argv[0], "--n", std::to_string(crowd), "--mode", m, "--warm",
                                          std::to_string(warm)};
            if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
            failed |= Spawn(args);
        }
    }
    return failed ? 1 : 0;
}
