/*
 * Forwards the static physics calls to the one PhysicsWorld and adds the layers' error reports,
 * the parsing of their settings document, and the way from a hit or contact to the body, object
 * and transform behind it. LoadSettings reads the document and LoadLayerCollisionMatrix builds a
 * whole matrix aside, then hands it over in one call. Queries pass straight through, so bringing
 * the world up to date with the scene is left to the world.
 */
#include "platform/physics/Physics.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/io/JsonParse.h"
#include "platform/io/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sk {

namespace {
PhysicsWorld& W() { return PhysicsWorld::Get(); }

// A part of a body stands for the body's object, which may be an ancestor of the collider's own; a
// static collider stands for itself, and no collider gives null.
GameObject* OwnerObject(const Collider* c) {
    if (!c) return nullptr;
    Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->gameObject() : c->gameObject();
}
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit::gameObject() const { return OwnerObject(collider); }
Transform* RaycastHit::transform() const {
    GameObject* g = gameObject();
    return g ? g->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* Collision::gameObject() const { return OwnerObject(collider); }
Transform* Collision::transform() const {
    GameObject* g = gameObject();
    return g ? g->transform() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
    return W().Raycast(origin, direction, maxDistance, &hit, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return W().Raycast(ray.origin, ray.direction, maxDistance, &hit, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    // The world needs either a hit or a list to fill in, so a caller who wants only yes or no
    // still passes a hit.
    RaycastHit ignored;
    return W().Raycast(origin, direction, maxDistance, &ignored, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    W().Raycast(ray.origin, ray.direction, maxDistance, nullptr, &hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius) {
    return W().OverlapSphere(center, radius);
}

Vector3 Physics::gravity() { return W().gravity(); }
void Physics::SetGravity(Vector3 g) { W().SetGravity(g); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // SetIgnored drops layers outside 0..31 silently; the check here makes the mistake visible in
    // the log.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Debug::LogError(Concat("IgnoreLayerCollision: layers are 0..31, not ", layerA, " and ", layerB));
        return;
    }
    W().SetIgnored(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return W().ignored(layerA, layerB); }

// The layer settings document (assets/physics.json):
//   { "ignore": [[10, 16], [15, 16]] }
// "ignore" lists pairs of layers (numbers 0..31) whose colliders pass through each other and
// report nothing to each other; a layer may be paired with itself. Every other pair collides.
// A bad pair is reported and skipped; the others still apply.
bool Physics::LoadLayerCollisionMatrix(std::string_view json, std::string_view source) {
    // Returns false so that a fatal error is logged and returned in one statement; the checks on
    // single fields and pairs ignore the result and go on.
    auto fail = [&](std::string_view what) {
        Debug::LogError(Concat(source, ": ", what));
        return false;
    };
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson<nlohmann::json>(json, error);
    if (!parsed) return fail(error + "; layer collisions left as they were");
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) return fail("expected an object with \"ignore\"; layer collisions left as they were");
    // Starts empty rather than from the matrix in use, so pairs the document leaves out collide
    // again, and an early return changes nothing.
    uint32_t rows[32] = {};
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "ignore") fail(Concat("unknown field \"", it.key(), "\""));
    auto ignore = doc.find("ignore");
    if (ignore != doc.end()) {
        if (!ignore->is_array()) return fail("\"ignore\" must be a list of layer pairs; layer collisions left as they were");
        for (size_t i = 0; i < ignore->size(); ++i) {
            const auto& pair = (*ignore)[i];
            // The range is tested at 64 bits, before the narrowing to int below: 4294967306 is
            // refused instead of turning into 10.
            auto layer = [](const nlohmann::json& v) { return v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 31; };
            if (!pair.is_array() || pair.size() != 2 || !layer(pair[0]) || !layer(pair[1])) {
                fail(Concat("ignore[", static_cast<int>(i), "]: expected two layer numbers 0..31, got ", pair.dump()));
                continue;
            }
            int a = pair[0].get<int>(), b = pair[1].get<int>();
            // Both rows are set, so a lookup may name the layers in either order: [10, 16] sets
            // bit 16 of row 10 and bit 10 of row 16.
            rows[a] |= 1u << b;
            rows[b] |= 1u << a;
        }
    }
    W().SetIgnoreMatrix(rows);
    return true;
}

void Physics::LoadSettings() {
    auto text = Resources::LoadText("physics");
    // Without the resource the matrix in use stays as it is.
    if (!text) {
        Debug::LogError("physics.json: missing from the assets; every layer collides with every other");
        return;
    }
    LoadLayerCollisionMatrix(*text, "physics.json");
}

void Physics::Simulate(float dt) { W().Step(dt); }
void Physics::SyncTransforms() { W().Sync(); }

}  // namespace sk
