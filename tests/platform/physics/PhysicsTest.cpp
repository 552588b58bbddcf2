/*
 * Builds small scenes out of boxes and a floor, moves simulated time on in fixed steps of 0.02 s,
 * and checks where bodies end up, what the spatial queries report and which contacts the logs
 * collect. A box given a mass carries a Rigidbody, while one without acts as static scenery or,
 * when parented, as a part of the body above it. Several tests change a transform or a component
 * and query straight away, so those queries must see the change without a step between. The
 * expected numbers are mostly box faces, that is, centre plus or minus half the size.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/physics/Physics.h"

namespace sk::test {
namespace {

class PhysicsTest : public PhysicsFixture {};

TEST_F(PhysicsTest, BodyFallsAndComesToRestOnTheFloor) {
    Floor();
    GameObject* crate = Box("Crate", {0, 3, 0}, Vector3::one, 1);
    // Fifteen steps are 0.3 s, enough to show that the crate is under way; the longer run below
    // then covers the landing. A unit box at rest on the floor has its centre at 0.5, so the
    // floor's top is at y = 0.
    Step(15);
    EXPECT_LT(crate->transform()->position().y, 2.9f);  // it falls
    StepSeconds(2);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(crate->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f);
}

// A small body thrown hard stops at a thin wall instead of passing through it between steps.
TEST_F(PhysicsTest, FastSmallBodiesDoNotPassThroughThinWalls) {
    // The wall fills z from 1.95 to 2.05. At 0.8 m a step the pebble's unswept positions would be
    // 0, 0.8, 1.6 and 2.4, none of which overlaps the wall, so testing overlap only at the end of
    // each step would miss it.
    Box("Wall", {0, 0, 2}, {4, 4, 0.1f});
    GameObject* pebble = Box("Pebble", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, 0.05f);
    auto* body = pebble->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 40});  // 0.8 m a step, eight times its own size
    Step(10);
    EXPECT_LT(pebble->transform()->position().z, 2.0f);
}

TEST_F(PhysicsTest, FrozenAxesHoldAndClearingThemReleasesTheBody) {
    Floor();
    GameObject* wall = Box("OnWall", {0, 3, 0}, Vector3::one, 1);
    Rigidbody* rb = wall->GetComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    // Unfrozen, this impulse would give the 1 kg body 500 m/s. The check a second later covers
    // gravity as well, since that is still switched on.
    rb->AddForce({500, 0, 0}, ForceMode::Impulse);
    StepSeconds(1);
    EXPECT_EQ(wall->transform()->position(), Vector3(0, 3, 0));

    // The new set replaces FreezeAll, so x and z come free while y and the rotation stay held. At
    // 1 m/s for 0.5 s the body slides to x = 0.5 and must not sink, although gravity still
    // applies.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(wall->transform()->position().x, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(wall->transform()->position().y, 3);

    // The body has been held at y = 3 all this time, so reaching 0.5 shows that gravity takes hold
    // again once the last constraint is cleared.
    rb->SetConstraints(RigidbodyConstraints::None);
    StepSeconds(2);
    EXPECT_NEAR(wall->transform()->position().y, 0.5f, 0.02f);
}

// Force and Impulse divide by the mass, Acceleration and VelocityChange ignore it, and only Force
// and Acceleration scale with the step. For these inputs the changes are 0.1, 0.2, 5 and 10 m/s,
// far enough apart that mixing up two modes fails the check.
TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedDv;  // for 10 units on a 2 kg body over one 0.02 s step
    } cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                 {ForceMode::Acceleration, 10 * 0.02f},
                 {ForceMode::Impulse, 10 / 2.0f},
                 {ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        GameObject* g = Box("Body", {0, 0, 0}, Vector3::one, 2);
        Rigidbody* rb = g->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->AddForce({10, 0, 0}, c.mode);
        // Simulate is called with an explicit 0.02 because the expected changes for Force and
        // Acceleration are worked out for exactly that step length.
        Physics::Simulate(0.02f);
        EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f) << static_cast<int>(c.mode);
        Physics::Simulate(0.02f);  // a force lasts one step only
        EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f) << static_cast<int>(c.mode);
        Destroy(g);
        // The next case makes its box at the same origin, so the old one has to be gone by then;
        // two overlapping boxes would push each other apart and spoil the measured velocity.
        Step();
    }
}

TEST_F(PhysicsTest, ExplosionPushesAwayFromTheCentreWithLinearFallOff) {
    GameObject* near = Box("Near", {1, 0, 0}, Vector3::one, 1);
    GameObject* far = Box("Far", {0, 0, 3}, Vector3::one, 1);
    for (GameObject* g : {near, far}) {
        g->GetComponent<Rigidbody>()->SetUseGravity(false);
        // The radius is 2. The near box is 1 m from the centre and gets half of the 100, which is
        // 50 m/s at 1 kg; the far one is 3 m away, outside the radius, and gets nothing.
        g->GetComponent<Rigidbody>()->AddExplosionForce(100, Vector3::zero, 2, ForceMode::Impulse);
    }
    // No step runs between the impulse and this read, so velocity() has to include an impulse as
    // soon as it is added.
    EXPECT_NEAR(near->GetComponent<Rigidbody>()->velocity().x, 100 * (1 - 1 / 2.0f), 1e-3f);
    EXPECT_NEAR(near->GetComponent<Rigidbody>()->velocity().y, 0, 1e-6f);
    EXPECT_EQ(far->GetComponent<Rigidbody>()->velocity(), Vector3::zero);
}

// The creature has a body but no collider of its own. A hit on its leg therefore keeps the leg's
// collider in hit.collider, while gameObject(), transform() and rigidbody() name the owner of the
// body.
TEST_F(PhysicsTest, RaycastReportsTheObjectOfTheBodyAndIgnoresWhatItStartsIn) {
    GameObject* creature = GameObject::Create("Creature");
    creature->transform()->SetPosition({0, 0, 5});
    Rigidbody* rb = creature->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    GameObject* leg = Box("Leg", {0, 0, 5}, {1, 1, 1}, 0, creature->transform());
    GameObject* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);

    RaycastHit hit;
    // The zone spans z from -1 to 1 and holds the ray's origin, so it is skipped. The next face
    // along the ray is the leg's, at 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::forward, hit));  // starts inside the zone
    EXPECT_EQ(hit.collider, leg->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.gameObject(), creature);
    EXPECT_EQ(hit.transform(), creature->transform());
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3::back);

    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, Vector3::forward), hit));
    EXPECT_EQ(hit.gameObject(), zone) << "triggers are hit";
    // From z = 2 the leg's face is 2.5 away, just beyond the 2.0 limit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 2), Vector3::forward, hit, 2.0f)) << "too short";

    // Deactivating the parent takes the leg's collider out of the queries too, with no step
    // needed. That leaves the wall as the nearest hit from the origin, and the zone and the wall
    // as the two hits for the ray from z = -5.
    creature->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3::forward, hit));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, -5}, Vector3::forward)).size(), 2u);
}

// The closest-hit walk prunes the trees; the all-hits walk does not. Both must agree on the
// nearest box for rays through static, rotated, moving and compound colliders.
TEST_F(PhysicsTest, ClosestRayHitIsTheFirstOfAllHits) {
    Floor();
    for (int i = 0; i < 120; ++i) {
        Vector3 at(Random::Range(-8.0f, 8.0f), Random::Range(0.0f, 3.0f), Random::Range(-8.0f, 8.0f));
        Vector3 size(Random::Range(0.2f, 1.2f), Random::Range(0.2f, 1.2f), Random::Range(0.2f, 1.2f));
        // Every fourth box is dynamic and every tenth carries a part. Boxes 0, 20, 40 and so on
        // are both, giving compound bodies that move, while 10, 30, 50 and so on are static
        // parents with a static part.
        GameObject* g = Box("Box", at, size, i % 4 == 0 ? 1.0f : 0.0f);
        g->transform()->SetRotation(Quaternion::Euler(0, Random::Range(0.0f, 90.0f), Random::Range(0.0f, 30.0f)));
        if (i % 10 == 0) Box("Part", at + Vector3(0, size.y, 0), size * 0.5f, 0, g->transform());
    }
    Step(20);  // the bodies fall and move in the dynamic tree
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        Ray ray(Vector3(Random::Range(-9.0f, 9.0f), Random::Range(0.5f, 4.0f), -9.5f), Random::onUnitSphere());
        RaycastHit hit;
        std::vector<RaycastHit> all = Physics::RaycastAll(ray);
        bool found = Physics::Raycast(ray, hit);
        // This has to be an ASSERT: if the two walks disagreed about a hit, the code below could
        // call front() on an empty list.
        ASSERT_EQ(found, !all.empty()) << "ray " << i;
        if (!found) continue;
        ++hits;
        EXPECT_EQ(hit.collider, all.front().collider) << "ray " << i;
        EXPECT_FLOAT_EQ(hit.distance, all.front().distance) << "ray " << i;
        EXPECT_EQ(hit.normal, all.front().normal) << "ray " << i;
    }
    // Guards against a hollow pass, since rays that miss everything skip the comparisons above.
    EXPECT_GT(hits, 100);
}

TEST_F(PhysicsTest, OverlapSphereFindsEveryEnabledColliderTouchingIt) {
    GameObject* crate = Box("Crate", {1, 0, 0}, Vector3::one, 1);
    crate->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* zone = Box("Zone", {-1.2f, 0, 0}, Vector3::one);
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* off = Box("Off", {0, 0, 1}, Vector3::one);
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    Box("Far", {0, 0, 3}, Vector3::one);

    // The crate starts at x = 0.5 and the zone ends at x = -0.7, so both reach into the unit
    // sphere, and a trigger counts like a solid collider. The Off box would touch as well, from z
    // = 0.5, but is disabled; Far begins at z = 2.5. The order of the results is left open, hence
    // the searches below.
    std::vector<Collider*> found = Physics::OverlapSphere(Vector3::zero, 1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), crate->GetComponent<BoxCollider>()), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), zone->GetComponent<BoxCollider>()), found.end());
}

TEST_F(PhysicsTest, CollisionBeginReachesBothSidesOncePerContact) {
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 2, 0}, Vector3::one, 1);
    auto* crateLog = crate->AddComponent<ContactLog>();
    StepSeconds(2);  // falls, lands, rests
    ASSERT_EQ(crateLog->collisions.size(), 1u);
    ASSERT_EQ(floorLog->collisions.size(), 1u);
    // This refers to an entry inside the log, so it is read only before the second landing adds
    // another.
    const Collision& landed = crateLog->collisions[0];
    EXPECT_EQ(landed.gameObject(), floor);
    EXPECT_EQ(landed.collider, floor->GetComponent<BoxCollider>());
    // The velocity is that of the other object as seen by the receiver: the crate comes down with
    // a negative y, so the resting floor approaches it with a positive one. The normal follows the
    // same view and points towards the receiver, up for the crate and down for the floor.
    EXPECT_GT(landed.relativeVelocity.y, 3);  // the floor comes up at it
    ASSERT_GT(landed.contactCount(), 0);
    EXPECT_GT(landed.contacts[0].normal.y, 0.99f);
    EXPECT_EQ(floorLog->collisions[0].gameObject(), crate);
    EXPECT_LT(floorLog->collisions[0].contacts[0].normal.y, -0.99f);

    // Lifted clear and dropped again: a new contact.
    crate->transform()->SetPosition({0, 1.5f, 0});
    // At y = 1.5 the crate's underside is 1 m above the floor, so the old contact has ended before
    // the crate lands again.
    StepSeconds(1.5f);
    EXPECT_EQ(crateLog->collisions.size(), 2u);
    EXPECT_TRUE(crateLog->triggers.empty());
}

TEST_F(PhysicsTest, TriggersReportEntryAndPushNothing) {
    Floor();
    GameObject* zone = Box("Zone", {0, 1, 0}, {2, 0.5f, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* crate = Box("Crate", {0, 3, 0}, Vector3::one, 1);
    auto* crateLog = crate->AddComponent<ContactLog>();
    StepSeconds(2);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);  // fell through the zone
    // The zone spans y from 0.75 to 1.25 and the resting crate reaches up to 1, so the two still
    // overlap at the end. One entry in each log shows that a lasting overlap is not reported again
    // every step.
    ASSERT_EQ(zoneLog->triggers.size(), 1u);
    EXPECT_EQ(zoneLog->triggers[0], crate->GetComponent<BoxCollider>());
    ASSERT_EQ(crateLog->triggers.size(), 1u);
    EXPECT_EQ(crateLog->triggers[0], zone->GetComponent<BoxCollider>());
    EXPECT_EQ(crateLog->collisions.size(), 1u);  // the floor only
}

TEST_F(PhysicsTest, CollidersFollowTheWorldScale) {
    GameObject* crate = Box("Crate", {0, 0, 5}, Vector3::one);
    GameObject* creature = Box("Creature", {3, 0, 5}, {0.5f, 0.5f, 0.5f}, 1);
    creature->GetComponent<Rigidbody>()->SetIsKinematic(true);
    RaycastHit hit;
    // A miss gives -1, which none of the expected distances matches, so it fails the check instead
    // of reusing an old hit.
    auto distanceTo = [&](float x) {
        return Physics::Raycast(Vector3(x, 0, 0), Vector3::forward, hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distanceTo(0), 4.5f, 1e-3f);
    EXPECT_NEAR(distanceTo(3), 4.75f, 1e-3f);

    // The scale multiplies the collider's size. The crate becomes 2 wide with its face at 5 - 1 =
    // 4, and the creature 0.75 wide with its face at 5 - 0.375 = 4.625.
    crate->transform()->SetLocalScale({2, 2, 2});
    creature->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    EXPECT_NEAR(distanceTo(0), 4.0f, 1e-3f);
    EXPECT_NEAR(distanceTo(3), 4.625f, 1e-3f);

    crate->transform()->SetLocalScale({-1, 1, 1});  // mirrored labels keep their size
    EXPECT_NEAR(distanceTo(0), 4.5f, 1e-3f);
    // The centre offset moves the box 1 m towards the ray, so its face goes from 4.5 to 3.5.
    crate->GetComponent<BoxCollider>()->SetCenter({0, 0, -1});
    EXPECT_NEAR(distanceTo(0), 3.5f, 1e-3f);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetLocalScale({4, 4, 4});
    creature->transform()->SetParent(holder->transform());  // world scale kept: 1.5
    EXPECT_NEAR(distanceTo(3), 4.625f, 1e-3f);
    // Halving the holder's scale also halves the child's offset from the origin, from (3, 0, 5) to
    // (1.5, 0, 2.5). The box is now 0.5 * 0.75 = 0.375 wide, which puts its face 0.1875 before z =
    // 2.5.
    holder->transform()->SetLocalScale({2, 2, 2});  // world scale now 0.75
    EXPECT_NEAR(distanceTo(1.5f), 2.5f - 0.1875f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyTurnedDynamicRestsOnWhatItStandsOn) {
    Floor();
    // The box starts exactly at its resting height, so the switch to dynamic must leave it where
    // it is; a body that failed to find the floor would fall for the whole second.
    GameObject* copy = Box("Copy", {0, 0.5f, 0}, Vector3::one, 1);
    copy->GetComponent<Rigidbody>()->SetIsKinematic(true);
    StepSeconds(0.5f);
    copy->GetComponent<Rigidbody>()->SetIsKinematic(false);
    StepSeconds(1);
    EXPECT_NEAR(copy->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, BodiesAtRestWakeWhenTheirSupportGoes) {
    GameObject* floor = Floor();
    GameObject* shelf = Box("Shelf", {0, 1, 0}, {2, 0.2f, 2});
    GameObject* crate = Box("Crate", {0, 1.6f, 0}, Vector3::one, 1);
    StepSeconds(4);
    // The rest of the test means something only if the crate is asleep here, because an awake body
    // would fall without having to be woken.
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    shelf->SetActive(false);
    StepSeconds(1.5f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    // The resting height drops from 0.5 to -0.5, so this lowers the floor's top by 1 m. Moving a
    // support has to wake the sleeper just as removing one does.
    floor->transform()->SetPosition({0, -1.5f, 0});
    StepSeconds(1.5f);
    EXPECT_NEAR(crate->transform()->position().y, -0.5f, 0.02f);
}

// The step skips its look at the colliders when nothing moved; a part that goes away while the
// whole scene is at rest must still reshape its body.
TEST_F(PhysicsTest, ABodyAtRestLosingItsLegFallsToTheFloor) {
    Floor();
    GameObject* table = Box("Table", {0, 1.25f, 0}, {1, 0.5f, 1}, 1);
    // The leg reaches from the floor to the table's underside at y = 1 and shares the table's
    // body, so that body stands on its own part.
    GameObject* leg = Box("Leg", {0, 0.5f, 0}, {0.2f, 1, 0.2f}, 0, table->transform());
    StepSeconds(4);
    ASSERT_TRUE(table->GetComponent<Rigidbody>()->IsSleeping());
    ASSERT_NEAR(table->transform()->position().y, 1.25f, 0.02f);
    // Only the collider goes; the leg object stays in the hierarchy. The body is then just the 0.5
    // high top, which rests with its centre at 0.25.
    Destroy(leg->GetComponent<BoxCollider>());
    StepSeconds(1.5f);
    EXPECT_NEAR(table->transform()->position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsTest, CollidersJoinAndLeaveBodiesAsTheHierarchyChanges) {
    GameObject* cart = Box("Cart", {0, 0, 0}, Vector3::one, 1);
    Rigidbody* rb = cart->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    GameObject* flag = Box("Flag", {0, 0, 4}, Vector3::one);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3::back, hit));
    EXPECT_EQ(hit.gameObject(), flag);

    // Parenting alone hands the collider to the cart's body: the same ray still meets the flag's
    // box first but now reports the cart.
    flag->transform()->SetParent(cart->transform());
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3::back, hit));
    EXPECT_EQ(hit.gameObject(), cart);
    rb->SetVelocity({2, 0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(flag->transform()->position().x, 1, 0.05f);  // carried by the body
    ASSERT_TRUE(Physics::Raycast(Vector3(flag->transform()->position().x, 0, 10), Vector3::back, hit));
    EXPECT_EQ(hit.collider, flag->GetComponent<BoxCollider>());

    // The flag is still the cart's child after this, but with no body above it a hit names the
    // flag itself again.
    Destroy(rb);
    Step();
    ASSERT_TRUE(Physics::Raycast(Vector3(flag->transform()->position().x, 0, 10), Vector3::back, hit));
    EXPECT_EQ(hit.gameObject(), flag);  // static again
}

// A body that moves every step only rebuilds its shape when a part moved within it: a part
// slid along its body, or a body scaled on the way, must still be found where it now is.
TEST_F(PhysicsTest, PartsOfAMovingBodyFollowTheirOwnMovesToo) {
    GameObject* cart = Box("Cart", {0, 0, 0}, Vector3::one, 1);
    cart->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* flag = Box("Flag", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, 0, cart->transform());
    RaycastHit hit;
    // Gives the z of the flag's far face, or -1 when the ray misses or meets another collider such
    // as the cart.
    auto flagFront = [&](float x) {
        return Physics::Raycast(Vector3(x, 0, 10), Vector3::back, hit) && hit.collider == flag->GetComponent<BoxCollider>()
                   ? 10 - hit.distance
                   : -1.0f;
    };
    // These steps move only the body, which is the case where its shape is reused. The flag's face
    // stays at 2 + 0.25.
    for (int i = 1; i <= 3; ++i) {
        cart->transform()->SetPosition({0.1f * i, 0, 0});
        Step();
    }
    EXPECT_NEAR(flagFront(0.3f), 2.25f, 1e-3f);
    cart->transform()->SetPosition({0.4f, 0, 0});
    // The part slides in the same step in which the cart moves, so the body's own motion must not
    // hide the change. The face goes to 3 + 0.25.
    flag->transform()->SetLocalPosition({0, 0, 3});
    Step();
    EXPECT_NEAR(flagFront(0.4f), 3.25f, 1e-3f);
    cart->transform()->SetPosition({0.5f, 0, 0});
    // Doubling the cart's scale doubles both the flag's offset and its size: 3 * 2 + 0.5 = 6.5.
    cart->transform()->SetLocalScale({2, 2, 2});
    Step();
    EXPECT_NEAR(flagFront(0.5f), 6.5f, 1e-3f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 16)) << "shipped settings";
    GameObject* floor = Floor();
    floor->SetLayer(10);
    GameObject* dead = Box("Dead", {0, 1, 0}, Vector3::one, 1);
    auto* log = dead->AddComponent<ContactLog>();
    dead->SetLayer(16);
    StepSeconds(1);
    EXPECT_LT(dead->transform()->position().y, -1);
    EXPECT_TRUE(log->collisions.empty());

    Debug::Capture capture;
    // One good pair and two bad entries: each bad one logs an error and is skipped, and the load
    // still succeeds. The pair holds in either order, and the loaded matrix replaces the old one,
    // which is why 10 and 16 collide again.
    EXPECT_TRUE(Physics::LoadLayerCollisionMatrix(R"({"ignore": [[3, 4], [5, 40], "x"]})", "test.json"));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 16));
    ASSERT_EQ(capture.errors().size(), 2u);
    EXPECT_TRUE(capture.Contains("test.json: ignore[1]"));
    EXPECT_FALSE(Physics::LoadLayerCollisionMatrix("{oops", "test.json"));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 4)) << "a broken file changes nothing";
}

TEST_F(PhysicsTest, DocumentsAndCopiesCarryTheDesignerFields) {
    const char* text = R"({"objects": [{"name": "Crate", "position": [0, 0, 5], "components": [
        {"type": "Rigidbody", "mass": 3, "useGravity": false, "isKinematic": true,
         "constraints": "FreezeRotation"},
        {"type": "BoxCollider", "center": [0, 0, -1], "size": [2, 2, 2], "isTrigger": true}],
        "children": [{"name": "Lid", "components": [{"type": "BoxCollider", "enabled": false}]}]}]})";
    Debug::Capture capture;
    std::vector<GameObject*> roots;
    ASSERT_TRUE(Document::LoadText(text, "crate.json", World::ActiveScene(), &roots));
    EXPECT_TRUE(capture.errors().empty());
    // The copy is compared with the original field by field, so a field that loads but is not
    // carried over by Instantiate fails in the second round of the loop.
    GameObject* copy = Instantiate(roots[0]);
    for (GameObject* g : {roots[0], copy}) {
        auto* rb = g->GetComponent<Rigidbody>();
        EXPECT_EQ(rb->mass(), 3);
        EXPECT_FALSE(rb->useGravity());
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
        auto boxes = g->GetComponentsInChildren<BoxCollider>();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(boxes[0]->isTrigger());
        EXPECT_EQ(boxes[0]->size(), Vector3(2, 2, 2));
        EXPECT_FALSE(boxes[1]->enabled());
    }
    RaycastHit hit;
    // The box is centred at z = 5 - 1 = 4 and is 2 deep, so its near face is at 3.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);  // the centred trigger box; the disabled one is not there
}

}  // namespace
}  // namespace sk::test
