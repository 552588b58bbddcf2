/*
 * Breaks a crate resting on a floor and follows its pieces until they are gone. The checks go in
 * time order: the state right after Activate, the scattering under physics, then the removal of
 * the pieces while the crate object stays.
 */
#include "platform/services/Destructible.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sk::test {
namespace {

class DestructibleTest : public PhysicsFixture {};

TEST_F(DestructibleTest, BreaksIntoScatteringPiecesThatShrinkAway) {
    Floor();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, Vector3::one, 1);
    crate->transform()->SetLocalScale({2, 1, 1});
    auto* look = crate->AddComponent<MeshRenderer>();
    look->mesh = Mesh::Primitive(PrimitiveType::Cube);
    auto wood = std::make_shared<Material>();
    look->SetSharedMaterial(wood);
    auto* breakable = crate->AddComponent<Destructible>();
    StepSeconds(0.5f);

    breakable->Activate();
    breakable->Activate();  // once only
    // Two pieces along each axis make 8, each half the crate's size: a scale of (2, 1, 1) gives
    // (1, 0.5, 0.5) below.
    ASSERT_EQ(breakable->pieces().size(), 8u);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(crate->GetComponent<BoxCollider>()->enabled());
    for (const auto& piece : breakable->pieces()) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->transform()->lossyScale(), Vector3(1, 0.5f, 0.5f));
        EXPECT_EQ(piece->GetComponent<MeshRenderer>()->sharedMaterial(), wood);
        EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr);
    }
    RaycastHit hit;
    // The ray falls through the space the crate fills, 2 wide and 1 deep around the origin, so it
    // would hit the crate if its collider still took part in queries.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 5, 0.25f), Vector3::down, hit));
    EXPECT_NE(hit.gameObject(), crate);

    Vector3 before = breakable->pieces()[0]->transform()->position();
    StepSeconds(1.5f);
    Vector3 after = breakable->pieces()[0]->transform()->position();
    EXPECT_GT(Vector3::Distance(before, after), 0.1f) << "scattered";
    EXPECT_GT(after.y, 0.0f) << "rests on the floor";

    // With the 1.5 s above this makes 4.5 s since the break, past the 4 s the pieces last.
    StepSeconds(3.0f);  // 3 s of rest and 1 s of shrinking since the break, and a little more
    for (const auto& piece : breakable->pieces()) EXPECT_FALSE(piece);
    EXPECT_TRUE(crate->activeInHierarchy()) << "the broken object itself stays";
}

}  // namespace
}  // namespace sk::test
