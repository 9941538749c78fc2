#include "engine/physics/SolidWorld.h"

#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr float kMinRounding = 0.02f;  // Bullet's distance search needs a skin around every core
constexpr int kWallPasses = 3;         // a push out of one wall can lead into another
constexpr int kWallSweeps = 32;        // enough to settle in a narrow wedge
constexpr float kEscapeStep = 0.1f;    // how far a body that was placed inside a wall slides out each step
constexpr float kFullSlide = 0.4f;     // share of a velocity along a wall enough to slide at full pace
constexpr float kOneFace = 0.9f;       // least cosine between walls that hold a body back as one face
constexpr float kLeaning = 1.0f;       // units a second with which a sliding body keeps pressing on its wall

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform PoseOf(const Shape& shape) {
    const Quaternion& rotation = shape.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(shape.center));
}

/// A `Shape` as Bullet sees it: the core gives the supporting points and the radius is the margin.
class RoundedBox final : public btConvexInternalShape {
public:
    explicit RoundedBox(const Shape& shape) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        Resize(shape);
    }

    void Resize(const Shape& shape) {
        m_collisionMargin = std::max(shape.radius, kMinRounding);
        m_implicitShapeDimensions =
            ToBullet(glm::max(shape.extents - (m_collisionMargin - shape.radius), 0.0f));
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const auto side = [](btScalar along) { return along < 0 ? -1.0f : 1.0f; };
        return m_implicitShapeDimensions *
               btVector3(side(direction.x()), side(direction.y()), side(direction.z()));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btTransformAabb(m_implicitShapeDimensions, m_collisionMargin, pose, min, max);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedBox"; }
};

/// Gathers the walls that a body overlaps, and finds the shortest move that takes it out of them all.
class WallContacts final : public btCollisionWorld::ContactResultCallback {
public:
    explicit WallContacts(const btRigidBody& body) : _body(body) {
        m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
    }

    std::size_t count() const { return _faces.size(); }

    /// Every face that the body touched, as normals as long as its depth. One that the way out needs no push
    /// from still counts, or a body in a corner would slide from one of its sides to the other.
    std::vector<Vector3> Touched() const {
        std::vector<Vector3> touched;
        for (const Face& face : _faces) {
            touched.push_back(Normalized(face.normal) * std::max(face.depth, 1e-4f));
        }
        return touched;
    }

    /// From where the body stood at first. Each face in turn pushes more, or takes back what is not needed.
    Vector3 FindWayOut() {
        for (int sweep = 0; sweep < kWallSweeps; ++sweep) {
            for (Face& face : _faces) {
                const float missing = (face.depth - glm::dot(face.normal, _wayOut)) / SqrLength(face.normal);
                const float change = std::max(missing, -face.push);
                face.push += change;
                _wayOut += face.normal * change;
            }
        }
        return _wayOut;
    }

private:
    struct Face {
        Vector3 normal;  // without the body's frozen axes
        float depth;     // of the body where it stood at first
        float push = 0;
    };

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return !other->hasContactResponse() && ContactResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float side = first->getCollisionObject() == &_body ? 1.0f : -1.0f;
        const Vector3 normal = FromBullet(point.m_normalWorldOnB * _body.getLinearFactor()) * side;
        if (point.getDistance() < -1e-4f && SqrLength(normal) > 0.01f) {
            _faces.push_back({normal, glm::dot(normal, _wayOut) - point.getDistance()});
        }
        return 0;
    }

    const btRigidBody& _body;
    std::vector<Face> _faces;
    Vector3 _wayOut;
};

struct FirstHit final : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* solid = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (!owner || solid->getUserPointer() != owner) &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }

    const void* owner = nullptr;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

}  // namespace

struct SolidWorld::Simulation {
    /// A body that presses on one face of wall at a slant keeps its pace along it, as if the wall turned it:
    /// a fish that is steered past a pillar or into rock beside an opening glides on instead of creeping.
    /// Head-on, or in a corner, it still stops. `holding` is the faces that held it back in the last step.
    static void SlideAlong(btRigidBody& body, const std::vector<Vector3>& holding) {
        if (holding.empty()) {
            return;
        }
        // The seams of a wall made of pieces tilt the faces of its edges, but never that of the deepest.
        const Vector3 face = Normalized(
            *std::ranges::max_element(holding, {}, [](Vector3 normal) { return SqrLength(normal); }));
        if (std::ranges::any_of(
                holding, [&](Vector3 normal) { return glm::dot(Normalized(normal), face) < kOneFace; })) {
            return;
        }
        const Vector3 velocity = FromBullet(body.getLinearVelocity());
        const float into = glm::dot(velocity, face);
        const Vector3 along = velocity - face * into;
        const float kept = glm::length(along);
        if (into >= 0 || kept < 1e-4f) {
            return;
        }
        // It leans on the wall only a little, so that the wall holds it back in every step, and at the depth
        // where the wall's normal is exact.
        const float pace = std::min(glm::length(velocity), kept / kFullSlide);
        body.setLinearVelocity(ToBullet(along * (pace / kept) - face * std::min(-into, kLeaning)));
    }

    /// Walls are kept from the solver, which bumps over their seams, shivers in their corners and lets an
    /// obstacle squeeze a body through them. They have the last word after it instead. Gives the faces that
    /// held the body back.
    std::vector<Vector3> KeepOutOfWalls(btRigidBody& body, Vector3 start, float seconds) {
        btVector3& origin = body.getWorldTransform().getOrigin();
        const Vector3 reached = FromBullet(origin);
        WallContacts walls(body);
        Vector3 wayOut;
        for (int pass = 0; pass < kWallPasses; ++pass) {
            const std::size_t known = walls.count();
            dynamics.contactTest(&body, walls);
            if (walls.count() == known) {
                break;
            }
            wayOut = walls.FindWayOut();
            origin = ToBullet(reached + wayOut);
        }
        wayOut = ClampLength(wayOut, glm::distance(start, reached) + kEscapeStep);
        origin = ToBullet(reached + wayOut);
        const Vector3 velocity = FromBullet(body.getLinearVelocity());
        body.setLinearVelocity(ToBullet(ClampLength(velocity + wayOut / seconds, glm::length(velocity))));
        return walls.Touched();
    }

    struct Moving {
        btRigidBody* body;
        Vector3 start;                 // where the current step began
        std::vector<Vector3> holding;  // the faces of wall that held it back in the last step
    };

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Moving> bodies;
};

struct SolidWorld::Solid::State {
    State(const Shape& shape, float mass) : hull(shape), body(mass, nullptr, &hull) {}

    RoundedBox hull;
    btRigidBody body;
};

SolidWorld::Solid::Solid(SolidWorld& world, Kind kind, const Shape& shape, SolidFilter filter, float mass)
    : _simulation(world._simulation), _state(std::make_unique<State>(shape, kind == Kind::Body ? mass : 0)) {
    btRigidBody& body = _state->body;
    body.setWorldTransform(PoseOf(shape));
    body.setFriction(0);
    body.setAngularFactor(0);
    body.setUserPointer(const_cast<void*>(filter.owner));
    if (kind == Kind::Wall) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else if (kind == Kind::Body) {
        body.setActivationState(DISABLE_DEACTIVATION);
        _simulation->bodies.push_back({&body, shape.center, {}});
    }
    _simulation->dynamics.addRigidBody(&body, static_cast<int>(filter.layers),
                                       static_cast<int>(filter.stoppedBy));
}

SolidWorld::Solid::~Solid() {
    _simulation->dynamics.removeRigidBody(&_state->body);
    std::erase_if(_simulation->bodies, [this](const auto& moving) { return moving.body == &_state->body; });
}

void SolidWorld::Solid::Place(const Shape& shape) {
    _state->hull.Resize(shape);
    _state->body.setCenterOfMassTransform(PoseOf(shape));
    _simulation->dynamics.updateSingleAabb(&_state->body);
}

Vector3 SolidWorld::Solid::center() const {
    return FromBullet(_state->body.getWorldTransform().getOrigin());
}

Vector3 SolidWorld::Solid::velocity() const {
    return FromBullet(_state->body.getLinearVelocity());
}

void SolidWorld::Solid::Drive(Vector3 velocity, Vector3 freedom) {
    // The factor only filters what contacts add, not the velocity that is set.
    _state->body.setLinearFactor(ToBullet(freedom));
    _state->body.setLinearVelocity(ToBullet(velocity * freedom));
}

SolidWorld::SolidWorld() : _simulation(std::make_shared<Simulation>()) {
    _simulation->dynamics.setGravity({0, 0, 0});
    _simulation->dynamics.setForceUpdateAllAabbs(false);
    // Undoing an overlap must never turn into speed.
    _simulation->dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

void SolidWorld::Step(float seconds) {
    if (_simulation->bodies.empty()) {
        return;
    }
    for (auto& [body, start, holding] : _simulation->bodies) {
        start = FromBullet(body->getWorldTransform().getOrigin());
        Simulation::SlideAlong(*body, holding);
    }
    _simulation->dynamics.stepSimulation(seconds, 0);
    for (auto& [body, start, holding] : _simulation->bodies) {
        holding = _simulation->KeepOutOfWalls(*body, start, seconds);
    }
}

std::optional<CastHit> SolidWorld::Cast(const Shape& shape, Vector3 motion, SolidFilter filter) const {
    if (SqrLength(motion) < 1e-12f) {
        return std::nullopt;
    }
    const RoundedBox hull(shape);
    const btTransform from = PoseOf(shape);
    const btTransform to(from.getBasis(), ToBullet(shape.center + motion));
    FirstHit first(from.getOrigin(), to.getOrigin());
    first.m_collisionFilterGroup = static_cast<int>(filter.layers);
    first.m_collisionFilterMask = static_cast<int>(filter.stoppedBy);
    first.owner = filter.owner;
    _simulation->dynamics.convexSweepTest(&hull, from, to, first);
    if (!first.hasHit()) {
        return std::nullopt;
    }
    return CastHit{FromBullet(first.m_hitPointWorld), FromBullet(first.m_hitNormalWorld),
                   first.m_closestHitFraction * glm::length(motion)};
}

}  // namespace engine
