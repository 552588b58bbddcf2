/*
 * Registers the particle component for reflection and runs its simulation. Update passes the frame
 * time to Simulate, which ages and moves the living particles, removes the dead, works out how
 * many new ones are due, hands that number to EmitNow and then reports collisions. Positions and
 * velocities are stored in the simulation space, so local values are converted whenever physics is
 * involved. Enabled systems sit in one shared list kept up to date by OnEnable, OnDisable and the
 * destructor.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace sk {

SK_ENUM(ParticleSystemSimulationSpace, {{"Local", ParticleSystemSimulationSpace::Local},
                                        {"World", ParticleSystemSimulationSpace::World}});
SK_ENUM(ParticleSystemShapeType, {{"Cone", ParticleSystemShapeType::Cone},
                                  {"Sphere", ParticleSystemShapeType::Sphere}});

SK_RECORD(ParticleBurst) {
    r.Field("time", &ParticleBurst::time);
    r.Field("count", &ParticleBurst::count);
}

SK_RECORD(ParticleColorKey) {
    r.Field("time", &ParticleColorKey::time);
    r.Field("color", &ParticleColorKey::color);
}

SK_COMPONENT(ParticleSystem, Behaviour) {
    r.Field("duration", &ParticleSystem::duration);
    r.Field("looping", &ParticleSystem::looping);
    r.Field("playOnAwake", &ParticleSystem::playOnAwake);
    r.Field("startLifetime", &ParticleSystem::startLifetime);
    r.Field("startSpeed", &ParticleSystem::startSpeed);
    r.Field("startSize", &ParticleSystem::startSize);
    r.Field("startColor", &ParticleSystem::startColor);
    r.Field("gravityModifier", &ParticleSystem::gravityModifier);
    r.Field("simulationSpace", &ParticleSystem::simulationSpace);
    r.Field("maxParticles", &ParticleSystem::maxParticles);
    r.Field("rateOverTime", &ParticleSystem::rateOverTime);
    r.Field("bursts", &ParticleSystem::bursts);
    r.Field("shape", &ParticleSystem::shape);
    r.Field("shapeAngle", &ParticleSystem::shapeAngle);
    r.Field("shapeRadius", &ParticleSystem::shapeRadius);
    r.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    r.Field("collision", &ParticleSystem::collision);
    r.Field("collisionKillsParticle", &ParticleSystem::collisionKillsParticle);
    r.Field("bounce", &ParticleSystem::bounce);
    r.Method("Play", &ParticleSystem::Play);
    r.Method("Stop", &ParticleSystem::Stop);
    r.Method("Clear", &ParticleSystem::Clear);
}

namespace {
std::vector<ParticleSystem*>& Enabled() {
    static std::vector<ParticleSystem*> list;
    return list;
}
// Keeps the order of the others and does nothing when p is absent, so OnDisable and the destructor
// can both call it.
void Forget(ParticleSystem* p) { Enabled().erase(std::remove(Enabled().begin(), Enabled().end(), p), Enabled().end()); }
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::all() { return Enabled(); }

ParticleSystem::~ParticleSystem() { Forget(this); }

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
    if (playOnAwake) Play();
}

// Stop leaves playing_ false, so a Play on the next enable starts from time zero, with no old
// particles.
void ParticleSystem::OnDisable() {
    Forget(this);
    Stop();
    Clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // A Play during playback keeps the clock and the fractional carry, so bursts already fired in
    // this cycle are not repeated.
    if (!playing_) {
        time_ = 0;
        emitCarry_ = 0;
    }
    playing_ = emitting_ = true;
}

// Simulate moves particles without looking at playing_, which is how they live on after this.
void ParticleSystem::Stop() { playing_ = emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { EmitNow(count); }

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

// Expects keys in ascending time. With keys at 0, 0.5 and 1, an age of 0.25 stops at the second
// key with t = 0.5, halfway between the first two colours. Ages outside the keys take the nearest
// end colour; fewer than two keys give white, which leaves the start colour unchanged.
Color ParticleSystem::ColorAt(float age01) const {
    const auto& keys = colorOverLifetime;
    if (keys.size() < 2) return Color::white;
    if (age01 <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (age01 <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float t = span > 0 ? (age01 - keys[i - 1].time) / span : 1;
            return Color::Lerp(keys[i - 1].color, keys[i].color, t);
        }
    return keys.back().color;
}

void ParticleSystem::EmitNow(int count) {
    const Transform* t = transform();
    bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 local, dir;
        if (shape == ParticleSystemShapeType::Cone) {
            Vector2 c = Random::insideUnitCircle();
            // One random disc point sets both place and tilt: at the rim a 25 degree cone tilts by
            // 25 degrees, at the centre not at all. The clamp stops short of 90, where the tangent
            // has no finite value.
            float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            local = Vector3(c.x, c.y, 0) * shapeRadius;
            dir = Vector3(c.x * spread, c.y * spread, 1).normalized();
        } else {
            Vector3 s = Random::insideUnitSphere();
            local = s * shapeRadius;
            dir = s.normalized();
            // A sample at the exact centre has no outward direction, so a random one stands in.
            if (dir == Vector3::zero) dir = Random::onUnitSphere();
        }
        Particle p;
        p.position = world ? t->TransformPoint(local) : local;
        p.velocity = (world ? t->TransformDirection(dir) : dir) * startSpeed;
        p.size = startSize;
        p.color = startColor * ColorAt(0);
        p.startLifetime = p.remainingLifetime = startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    const Transform* t = transform();
    bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    Vector3 gravity = Physics::gravity() * gravityModifier;
    if (!world) gravity = t->InverseTransformVector(gravity);
    auto toWorld = [&](Vector3 p) { return world ? p : t->TransformPoint(p); };

    std::vector<Ref<GameObject>> struck;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Expired particles stay in the vector until the erase after the loop. This exit also
        // keeps a zero startLifetime from reaching the division below.
        if (p.remainingLifetime <= 0) continue;
        p.velocity += gravity * dt;
        Vector3 next = p.position + p.velocity * dt;
        if (collision) {
            // The ray is cast in world space whatever the simulation space; a zero step is skipped
            // because it has no direction.
            Vector3 from = toWorld(p.position), step = toWorld(next) - from;
            RaycastHit hit;
            if (step.sqrMagnitude() > 0 && Physics::Raycast(from, step, hit, step.magnitude())) {
                struck.emplace_back(hit.gameObject());
                if (collisionKillsParticle) {
                    p.remainingLifetime = 0;
                    continue;
                }
                Vector3 v = world ? p.velocity : t->TransformVector(p.velocity);
                // The normal is in world space, so the velocity is reflected there and converted
                // back. With bounce 0.5, a fall of (0, -4, 0) onto level ground becomes (0, 2, 0).
                v = Vector3::Reflect(v, hit.normal) * bounce;
                p.velocity = world ? v : t->InverseTransformVector(v);
                // The particle rests slightly off the surface so that its next ray does not start
                // on it; the remainder of this step's travel is dropped.
                Vector3 rest = hit.point + hit.normal * 0.01f;
                next = world ? rest : t->InverseTransformPoint(rest);
            }
        }
        p.position = next;
        p.color = startColor * ColorAt(1.0f - p.remainingLifetime / p.startLifetime);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (emitting_) {
        float before = time_;
        time_ += dt;
        // The carry saves fractions of a particle between steps: at 10 per second and 0.016 s
        // steps it grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += std::max(rateOverTime, 0.0f) * dt;
        int count = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(count);
        auto burstsIn = [this](float from, float to) {
            int n = 0;
            for (const ParticleBurst& b : bursts)
                if (b.time >= from && b.time < to) n += b.count;
            return n;
        };
        count += burstsIn(before, time_);
        if (time_ >= duration) {
            if (looping && duration > 0) {
                // With a duration of 5, a step from 4.99 to 5.01 wraps to 0.01, and the second
                // count picks up bursts at the start of the new cycle.
                time_ = std::fmod(time_, duration);
                count += burstsIn(0, time_);
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
        // Emission follows the movement loop, so new particles first move in the next step. The
        // final step of a system that does not loop still emits its count here.
        EmitNow(count);
    }
    if (!emitting_ && particles_.empty()) playing_ = false;

    // Hits are told after the step: a listener may stop, clear or destroy this system.
    for (auto& ref : struck) {
        GameObject* other = ref.get();
        if (!other) continue;
        // Gathered afresh for each hit and checked again before each call, since one listener may
        // destroy or disable another.
        std::vector<Ref<Behaviour>> listeners;
        for (Behaviour* b : gameObject()->GetComponents<Behaviour>()) listeners.emplace_back(b);
        for (auto& listener : listeners)
            if (Behaviour* b = listener.get(); b && b->isActiveAndEnabled()) b->OnParticleCollision(other);
    }
}

}  // namespace sk
