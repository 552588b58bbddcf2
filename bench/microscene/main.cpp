// The micro-scene of bench/peers on our engine: a 20 x 1 x 20 floor and `statics` random boxes,
// `props` dynamic boxes that fall and settle, `walkers` kinematic boxes moved along six-point
// paths, and `rays` closest-hit rays a frame from a fixed point into the room. The room is drawn
// from std::mt19937(7) in the peers' order (floor, statics, props, walkers with their points,
// then per frame the rays), so the hits can be compared with the raw-Bullet program's. That
// program passes draws as function arguments, which g++ evaluates last to first: a box's
// position is drawn before its size, a point's z before its x, a ray's y before its x.
// Usage: microscene [frames walkers props statics rays]   (default 600 200 200 300 1000)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace sk;

// A box of the peers' half extents at `position`; a body when `mass` > 0 or `kinematic`.
GameObject* AddBox(Vector3 halfExtents, Vector3 position, float mass, bool kinematic) {
    GameObject* g = GameObject::Create("Box");
    g->transform()->SetPosition(position);
    g->AddComponent<BoxCollider>()->SetSize(halfExtents * 2.0f);
    if (mass > 0 || kinematic) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetMass(std::max(mass, 1.0f));
        rb->SetIsKinematic(kinematic);
    }
    return g;
}

struct Walker {
    Transform* transform;
    Vector3 points[6];
    int next;
};

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? atoi(argv[1]) : 600, nWalkers = argc > 2 ? atoi(argv[2]) : 200,
        nProps = argc > 3 ? atoi(argv[3]) : 200, nStatics = argc > 4 ? atoi(argv[4]) : 300,
        nRays = argc > 5 ? atoi(argv[5]) : 1000;
    std::mt19937 rng(7);
    auto U = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    Debug::SetEcho(false);
    Engine::Init();
    PhysicsSystem physics;
    Engine::AddSystem(&physics);

    AddBox({10, 0.5f, 10}, {0, -0.5f, 0}, 0, false);
    for (int i = 0; i < nStatics; ++i) {
        float x = U(-9, 9), y = U(0, 3), z = U(-9, 9);
        float hx = U(0.1f, 0.6f), hy = U(0.1f, 0.6f), hz = U(0.1f, 0.6f);
        AddBox({hx, hy, hz}, {x, y, z}, 0, false);
    }
    for (int i = 0; i < nProps; ++i) {
        float x = U(-8, 8), y = U(3, 6), z = U(-8, 8);
        AddBox({0.15f, 0.15f, 0.15f}, {x, y, z}, 1, false);
    }
    std::vector<Walker> walkers;
    for (int i = 0; i < nWalkers; ++i) {
        Walker w{};
        for (Vector3& p : w.points) {
            float z = U(-8, 8), x = U(-8, 8);
            p = Vector3(x, 0.05f, z);
        }
        w.transform = AddBox({0.1f, 0.05f, 0.15f}, w.points[0], 0, true)->transform();
        w.next = 1;
        walkers.push_back(w);
    }

    const float dt = 1.0f / 60.0f;
    const Vector3 eye(0, 2.87f, -9);
    long hits = 0;
    double worst = 0;
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        auto frameStart = std::chrono::steady_clock::now();
        for (Walker& w : walkers) {
            Vector3 at = w.transform->position();
            Vector3 to = w.points[w.next] - at;
            float d = to.magnitude();
            if (d > 0.25f) {
                Vector3 forward = to / d;
                Quaternion aim = Quaternion::AngleAxis(std::atan2(forward.x, forward.z) * Mathf::Rad2Deg, Vector3::up);
                w.transform->SetPositionAndRotation(at + forward * std::min(dt * 0.5f, d),
                                                    Quaternion::Slerp(w.transform->rotation(), aim, std::min(1.0f, dt * 8)));
            } else {
                w.next = (w.next + 1) % 6;
            }
        }
        Engine::Tick(dt);
        RaycastHit hit;
        for (int k = 0; k < nRays; ++k) {
            float y = U(-0.6f, 0.2f), x = U(-1, 1);
            if (Physics::Raycast(eye, Vector3(x, y, 1).normalized(), hit, 512)) ++hits;
        }
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - frameStart).count());
    }
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    printf("frames=%d walkers=%d props=%d statics=%d rays=%d us_per_frame=%.1f hits=%ld worst_frame_us=%.0f\n", frames,
           nWalkers, nProps, nStatics, nRays, us / std::max(frames, 1), hits, worst);
    Engine::Shutdown();
    return 0;
}
