#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class GameObject;

// A breakable box. Activate() hides the object's mesh and colliders and puts in their place a
// grid of small boxes (piecesPerAxis³, with the object's material), each a body of its own, that
// scatter from the centre, rest a while, then shrink away and are destroyed. The object itself
// stays (stuck darts, routines and debris on it go on); only its look and its volume go.
class Destructible : public Behaviour {
public:
    int piecesPerAxis = 2;
    float pieceMass = 0.2f;        // kilograms each
    float explosionForce = 50;     // newtons over one step at the centre, falling off outwards; 0: none
    float pieceLifetime = 3;       // seconds before a piece starts to shrink
    float shrinkTime = 1;          // seconds from full size to gone

    void Activate();
    bool activated() const { return activated_; }
    const std::vector<Ref<GameObject>>& pieces() const { return pieces_; }

private:
    bool activated_ = false;
    std::vector<Ref<GameObject>> pieces_;
};

// One piece of a broken Destructible: waits, shrinks, and removes itself.
class DestructiblePiece : public Behaviour {
public:
    float lifetime = 3;
    float shrinkTime = 1;
    void Start() override;

private:
    Coroutine Fade();
};

}  // namespace sk
