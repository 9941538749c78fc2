#pragma once

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "services/modules/SizeModule.h"

namespace minnow {

/// Sizes a collider.
class ColliderSizeModule : public SizeModule {
public:
    virtual Collider& col() const = 0;
};

/// Sizes the radius of the sphere that a subclass supplies.
class SphereColliderSizeModule : public ColliderSizeModule {
public:
    virtual SphereCollider& targetCollider() const = 0;
    Collider& col() const final { return targetCollider(); }
    float startRadius() const { return _startRadius; }

protected:
    void InitStartSize() override;
    void UpdateSize() override;

private:
    float _startRadius = 0;
};

/// Sizes the radius and the height of the capsule that a subclass supplies.
class CapsuleColliderSizeModule : public ColliderSizeModule {
public:
    virtual CapsuleCollider& targetCollider() const = 0;
    Collider& col() const final { return targetCollider(); }
    float startRadius() const { return _startRadius; }
    float startHeight() const { return _startHeight; }

protected:
    void InitStartSize() override;
    void UpdateSize() override;

private:
    float _startRadius = 0;
    float _startHeight = 0;
};

}  // namespace minnow
