/*
 * Loads the layer settings once, then simulates on each fixed step.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Physics.h"

namespace sk {

PhysicsSystem::PhysicsSystem() { Physics::LoadSettings(); }

void PhysicsSystem::OnFixedStep(float dt) { Physics::Simulate(dt); }

}  // namespace sk
