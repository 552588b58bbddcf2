#pragma once
// A bare engine with the physics world stepping in it, and small builders for boxes.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace sk::test {

// Remembers the contact events its object hears.
class ContactLog : public Behaviour {
public:
    std::vector<Collision> collisions;
    std::vector<Collider*> triggers;
    void OnCollisionEnter(const Collision& c) override { collisions.push_back(c); }
    void OnTriggerEnter(Collider* other) override { triggers.push_back(other); }
};

class PhysicsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        physics_ = std::make_unique<PhysicsSystem>();
        Engine::AddSystem(physics_.get());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        physics_.reset();
    }

    // A static box collider, or a dynamic body when `mass` > 0.
    GameObject* Box(const char* name, Vector3 position, Vector3 size = Vector3::one, float mass = 0,
                    Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(position);
        g->AddComponent<BoxCollider>()->SetSize(size);
        if (mass > 0) g->AddComponent<Rigidbody>()->SetMass(mass);
        return g;
    }
    GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

private:
    std::unique_ptr<PhysicsSystem> physics_;
};

}  // namespace sk::test
