/*
 * Replaces an object with a grid of physics boxes that fly apart and later remove themselves.
 * Activate measures the box in local space, hides the original, then creates the pieces in world
 * space with the original's velocity, layer and material. Each piece carries a DestructiblePiece,
 * whose coroutine waits, shrinks it and destroys it without further help from the original.
 */
#include "platform/services/Destructible.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sk {

SK_COMPONENT(Destructible, Behaviour) {
    r.Field("piecesPerAxis", &Destructible::piecesPerAxis);
    r.Field("pieceMass", &Destructible::pieceMass);
    r.Field("explosionForce", &Destructible::explosionForce);
    r.Field("pieceLifetime", &Destructible::pieceLifetime);
    r.Field("shrinkTime", &Destructible::shrinkTime);
    // Registered by name, so that a BoundCall can trigger the break.
    r.Method("Activate", &Destructible::Activate);
}

SK_COMPONENT(DestructiblePiece, Behaviour) {
    r.Field("lifetime", &DestructiblePiece::lifetime);
    r.Field("shrinkTime", &DestructiblePiece::shrinkTime);
}

namespace {

// The box to break, in the object's own space: its mesh's, else its first box collider's.
bool LocalBox(GameObject* g, const MeshRenderer* renderer, Bounds& out) {
    // The mesh comes first because it is what the player sees; the collider serves objects without
    // one.
    if (renderer && renderer->mesh) {
        out = renderer->mesh->bounds();
        return true;
    }
    if (auto* box = g->GetComponent<BoxCollider>()) {
        out = Bounds(box->center(), box->size());
        return true;
    }
    return false;
}

}  // namespace

void Destructible::Activate() {
    // A second call does nothing, so one object cannot break into two sets of pieces.
    if (activated_) return;
    GameObject* g = gameObject();
    auto* renderer = g->GetComponent<MeshRenderer>();
    Bounds box;
    if (!LocalBox(g, renderer, box)) {
        Debug::LogError(Concat("Destructible on ", g->name(), ": no mesh and no box collider to break"));
        return;
    }
    // Set only once a box is found, so a call that failed can be repeated after a mesh or collider
    // is added.
    activated_ = true;
    Transform* t = transform();
    Rigidbody* body = GetComponent<Rigidbody>();
    // Read before the body is made kinematic below; the pieces carry this motion on.
    Vector3 inherited = body ? body->velocity() : Vector3::zero;

    // The original goes out of sight and out of the way.
    if (renderer) renderer->SetEnabled(false);
    for (BoxCollider* c : g->GetComponents<BoxCollider>()) c->SetEnabled(false);
    if (body) body->SetIsKinematic(true);

    // Zero or a negative count gives one piece the size of the whole box.
    int n = std::max(piecesPerAxis, 1);
    Vector3 cell = box.size() / static_cast<float>(n);
    Vector3 centre = t->TransformPoint(box.center);
    Vector3 worldCell = Vector3::Scale(cell, t->lossyScale());
    // The world diagonal of the whole box. With a 1 x 1 x 1 box, scale 1 and n = 2, each cell is
    // 0.5 wide with a diagonal of 0.87, so reach is 1.73, while the piece centres lie 0.43 from
    // the middle.
    float reach = worldCell.magnitude() * static_cast<float>(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                // The half steps give cell centres: for a box from -0.5 to 0.5 and n = 2, they are
                // -0.25 and 0.25 on each axis.
                Vector3 local = box.min() + Vector3::Scale(cell, Vector3(x + 0.5f, y + 0.5f, z + 0.5f));
                GameObject* piece = GameObject::Create(Concat(g->name(), " piece"));
                piece->SetLayer(g->layer());
                Transform* pt = piece->transform();
                pt->SetPositionAndRotation(t->TransformPoint(local), t->rotation());
                // Pieces have no parent, so the original's scale must be included in their own.
                pt->SetLocalScale(worldCell);
                auto* look = piece->AddComponent<MeshRenderer>();
                look->mesh = Mesh::Primitive(PrimitiveType::Cube);
                if (renderer) look->SetSharedMaterial(renderer->MaterialFor(0));
                piece->AddComponent<BoxCollider>();
                auto* rb = piece->AddComponent<Rigidbody>();
                rb->SetMass(pieceMass);
                rb->SetVelocity(inherited);
                if (explosionForce > 0) rb->AddExplosionForce(explosionForce, centre, reach);
                auto* fade = piece->AddComponent<DestructiblePiece>();
                fade->lifetime = pieceLifetime;
                fade->shrinkTime = shrinkTime;
                // Entries are not taken out when pieces destroy themselves, so the list keeps its
                // n * n * n length.
                pieces_.emplace_back(piece);
            }
}

// Fade takes its times from the fields, so Activate must have set them before this runs.
void DestructiblePiece::Start() { StartCoroutine(Fade()); }

Coroutine DestructiblePiece::Fade() {
    co_await WaitForSeconds(lifetime);
    Vector3 size = transform()->localScale();
    // Each step scales the original size, not the last one: with shrinkTime 1 and frames of 0.25 s
    // the factors are 1, 0.75, 0.5 and 0.25. A shrinkTime of 0 skips the loop, and with it the
    // division, and the piece goes at once.
    for (float left = shrinkTime; left > 0; left -= Time::deltaTime()) {
        transform()->SetLocalScale(size * (left / shrinkTime));
        co_await NextFrame();
    }
    Destroy(gameObject());
}

}  // namespace sk
