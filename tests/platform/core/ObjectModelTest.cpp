/*
 * Checks the rules that game code relies on for objects, references and transforms. Linker is a
 * component with one field for each kind of reference that a copy has to handle. The first test
 * copies a small tree with Instantiate and looks at where the copied references point. The others
 * cover what a Ref reads after its object is destroyed, and how a change of parent treats the
 * pose, the sibling order and the active flags.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class Linker : public Behaviour {
public:
    int hp = 3;
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<Ref<Transform>> points;
    Ref<GameObject> outside;
    // Left out of the registration below, so a copy begins at 0 and counts its own Awake. Had the
    // original's 1 been copied, the copy would show 2.
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

SK_COMPONENT(Linker, Behaviour) {
    r.Field("hp", &Linker::hp);
    r.Field("target", &Linker::target);
    r.Field("peer", &Linker::peer);
    r.Field("points", &Linker::points);
    r.Field("outside", &Linker::outside);
}

class ObjectModelTest : public test::EngineFixture {};

TEST_F(ObjectModelTest, InstantiateCopiesStateAndRemapsInnerReferences) {
    GameObject* elsewhere = GameObject::Create("elsewhere");
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    b->SetTag("worm");
    b->SetLayer(10);
    b->transform()->SetLocalPosition({1, 2, 3});
    auto* la = a->AddComponent<Linker>();
    auto* lb = b->AddComponent<Linker>();
    la->hp = 7;
    la->target = b;
    la->peer = lb;
    // One entry points up to an ancestor and the other down to a child, so remapping must cover
    // the whole copied tree and not just what lies below the component.
    la->points = {root->transform(), b->transform()};
    la->outside = elsewhere;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, root);
    // Find takes a path relative to the transform, so both lookups stay inside the copy and cannot
    // return the originals.
    Transform* ca = copy->transform()->Find("a");
    Transform* cb = copy->transform()->Find("a/b");
    ASSERT_TRUE(ca && cb);
    auto* cla = ca->GetComponent<Linker>();
    EXPECT_EQ(cla->hp, 7);
    EXPECT_EQ(cla->target.get(), cb->gameObject());
    EXPECT_EQ(cla->peer.get(), cb->GetComponent<Linker>());
    EXPECT_EQ(cla->points[0].get(), copy->transform());
    EXPECT_EQ(cla->points[1].get(), cb);
    EXPECT_EQ(cla->outside.get(), elsewhere) << "references outside the copy keep their target";
    EXPECT_EQ(cb->gameObject()->tag(), "worm");
    EXPECT_EQ(cb->gameObject()->layer(), 10);
    EXPECT_EQ(cb->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(cla->awakeCount, 1) << "hooks run as for a new object";
}

TEST_F(ObjectModelTest, RefsReadEmptyAfterTheEndOfTheFrame) {
    GameObject* g = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", g->transform());
    Ref<GameObject> ref = g;
    // A reference to a component on the child, to show that it empties too although only the
    // parent is destroyed.
    Ref<Linker> comp = child->AddComponent<Linker>();
    Destroy(g, 0.5f);
    // The delay is 0.5 s: at 0.45 s the object still exists, and at 0.55 s it is gone.
    StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    StepSeconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp) << "children go with their parent";
}

TEST_F(ObjectModelTest, TransformHierarchyKeepsOrKeepsNotTheWorldPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetPosition({10, 0, 5});
    // With true, the world pose is kept and the local one worked out again.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
    // The child is 5 along world z from its parent. The parent's turn of 90 degrees about y lays
    // its x axis along world -z, so that is -5 on local x, and the parent's scale of 2 halves it
    // to -2.5.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-2.5f, 0, 0));
    EXPECT_EQ(parent->transform()->TransformPoint({1, 0, 0}), Vector3(10, 0, -2));
    // The local scale has become 0.5 to make up for the parent's 2.
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(1, 1, 1));

    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({1, 0, 0});
    // With false, the local values are kept and the object moves in the world instead, here to
    // (10, 0, -2), the point computed above.
    other->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(other->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(other->transform()->GetSiblingIndex(), 1);
    other->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), other->transform());
    EXPECT_EQ(GameObject::Find("parent/child"), child);
    parent->SetActive(false);
    // Find passes over inactive objects. The child's own flag stays on, so it would come back with
    // its parent.
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
}  // namespace sk
