#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace sk {

enum class ParticleSystemSimulationSpace { Local, World };
// Cone: from a disc of `shapeRadius` on the emitter, fanning out by up to `shapeAngle` degrees
// around its forward axis. Sphere: from inside a ball of `shapeRadius`, outwards.
enum class ParticleSystemShapeType { Cone, Sphere };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

struct ParticleColorKey {
    float time = 0;  // 0 at birth, 1 at death
    Color color = Color::white;
};

struct Particle {
    Vector3 position;  // in the simulation space (world, or the emitter's local space)
    Vector3 velocity;  // units per second, same space
    float size = 1;
    Color color = Color::white;
    float startLifetime = 1;
    float remainingLifetime = 1;
};

// Particle simulation (drawing is the renderer's): emission over time and in bursts, a fixed
// start speed, size, colour and lifetime, a colour gradient over each particle's life, gravity,
// and collisions with the physics world. A colliding particle casts a ray over each step; on a
// hit every behaviour of this object hears OnParticleCollision(the object hit) once for that
// particle, which then dies or bounces. Advances in Update by the scaled frame time.
class ParticleSystem : public Behaviour {
public:
    // Main
    float duration = 5;             // seconds per cycle
    bool looping = true;
    bool playOnAwake = true;        // plays whenever the object becomes active
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white;
    float gravityModifier = 0;      // times the physics gravity
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    // Emission
    float rateOverTime = 10;        // particles per second
    std::vector<ParticleBurst> bursts;
    // Shape
    ParticleSystemShapeType shape = ParticleSystemShapeType::Cone;
    float shapeAngle = 25;          // degrees
    float shapeRadius = 1;
    // Colour over lifetime: used with two or more keys, multiplies the start colour.
    std::vector<ParticleColorKey> colorOverLifetime;
    // Collision
    bool collision = false;
    bool collisionKillsParticle = true;  // otherwise it bounces
    float bounce = 0.5f;                 // share of the speed kept by a bounce

    void Play();
    // Stops emitting; living particles play out.
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    void Emit(int count);
    float time() const { return time_; }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Vector3 WorldPosition(const Particle& p) const;

    // One step of dt seconds (Update calls it with the frame time).
    void Simulate(float dt);

    // Enabled systems on active objects, in the order they were enabled (the renderer draws them).
    static const std::vector<ParticleSystem*>& all();

    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitNow(int count);
    Color ColorAt(float age01) const;

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace sk
