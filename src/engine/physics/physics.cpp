/*
 * Runs the colliders and rigid bodies of a scene through a Bullet world, one for each run. A step
 * matches Bullet's objects to the enabled colliders, hands over what code asked of the bodies,
 * simulates, writes the dynamic bodies' poses back to their scene objects and then tells of
 * touches begun and ended. Velocities and forces set on a Rigidbody wait in its _pending until
 * that step, while a change of its kinematic, gravity or continuous setting rebuilds its Bullet
 * object at once. The world lives only while some body is enabled, so gravity is kept outside it,
 * in PhysicsRun.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include <btBulletDynamicsCommon.h>

#include "engine/base/per_run.h"
#include "engine/world/collider.h"
#include "engine/world/roster.h"

namespace engine {
namespace {

constexpr size_t kKeptStepTimes = 1000;
// A continuous body's step is cut into pieces this long at the most, besides Bullet's own sweep.
constexpr double kContinuousSubstep = 1.0 / 240;
constexpr float kLeastScale = 1e-3f;

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The pose's scale is left out, as a btTransform holds no scale here: it goes to the shape through
// setLocalScaling.
btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

// q and -q are the same rotation, hence the absolute value. The product is the cosine of half the
// angle between the two, so this lets through a turn of about 0.16 degrees and a move of a
// hundredth of a millimetre, if units are metres.
bool SamePlace(const Pose& one, const Pose& other) {
  const Quaternion& a = one.rotation;
  const Quaternion& b = other.rotation;
  const float turn = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return Distance(one.position, other.position) < 1e-5f && turn > 1 - 1e-6f;
}

}  // namespace

// One collider in the Bullet world, with the body it belongs to, if any.
struct PhysicsEntry {
  Ref<Collider> collider;
  Ref<Rigidbody> body;  // on the collider's own object; null for a static shape
  // True only for a body that is neither kinematic nor on a mesh collider; Bullet moves these and
  // the scene follows them. For the others the scene leads.
  bool dynamic = false;
  std::unique_ptr<btCollisionShape> shape;
  // The triangle shape reads these corners in place and does not copy them, so they must last as
  // long as it is used.
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when there is a body
  Vector3 scale = Vector3::One();
  // The collider's Version when the shape was built; Place rebuilds when the two differ.
  int meshVersion = -1;
  Pose written;  // the pose this world last gave the object
};

// Every enabled collider takes part while at least one body is enabled; the world is made at the first step that
// has one, and entries follow the colliders' roster at each step.
class PhysicsWorld {
 public:
  PhysicsWorld() : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity(ToBullet(_gravity));
  }
  // Bullet's world holds plain pointers to the objects, and _entries is destroyed before _world,
  // so they are taken out first.
  ~PhysicsWorld() {
    for (auto& [collider, entry] : _entries) _world.removeCollisionObject(entry->object.get());
  }

  Vector3 Gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _world.setGravity(ToBullet(gravity));
    // Each Bullet body carries its own gravity, so the entries are gone through to give the new
    // one to those that fall and zero to those that do not.
    for (auto& [collider, entry] : _entries) ApplyGravity(*entry);
  }

  void Step(double seconds) {
    Follow();
    // One continuous dynamic body is enough to cut the step for the whole world. A step of 1/60 s
    // then runs as 4 pieces of 1/240 s.
    const bool continuous = std::ranges::any_of(_entries, [](const auto& pair) {
      return pair.second->body && pair.second->body->IsContinuous() && pair.second->dynamic;
    });
    const int pieces = continuous ? std::max(1, static_cast<int>(std::ceil(seconds / kContinuousSubstep))) : 1;
    for (int piece = 0; piece < pieces; ++piece) {
      ApplyPending(piece == 0);
      // With 0 substeps Bullet advances once by exactly this time, and does not gather time
      // towards a fixed step of its own.
      _world.stepSimulation(static_cast<btScalar>(seconds / pieces), 0);
    }
    WriteBack();
    // Comes after WriteBack so that the handlers find the objects where the step left them.
    Tell();
  }

  // Null for a body that has no collider in the world, or none yet because no step has run since
  // it was enabled.
  btRigidBody* BulletBody(const Rigidbody& body) const {
    for (const auto& [collider, entry] : _entries) {
      if (entry->body.Get() == &body) return btRigidBody::upcast(entry->object.get());
    }
    return nullptr;
  }

  void Refresh(const Rigidbody& body) {
    for (auto& [collider, entry] : _entries) {
      if (entry->body.Get() == &body) Rebuild(*entry);
    }
  }

 private:
  // Adds, removes and places the entries so that they match the enabled colliders and their objects.
  void Follow() {
    std::set<const Collider*> present;
    for (const Ref<Collider>& collider : Roster<Collider>::Members()) {
      if (!collider || !collider->IsActiveAndEnabled()) continue;
      present.insert(collider.Get());
      // Adds an empty entry for a collider not seen before, which the next test then fills.
      auto& entry = _entries[collider.Get()];
      // The key is a bare address. An entry whose own collider is gone, though the address is in
      // the roster, belonged to an earlier collider there, so it is replaced and not taken over.
      if (!entry || !entry->collider) {
        if (entry) _world.removeCollisionObject(entry->object.get());
        entry = Make(*collider);
      }
      Place(*entry);
    }
    // Drops the colliders that were disabled, left the roster or are gone. Each object leaves the
    // Bullet world before erasing frees it.
    for (auto it = _entries.begin(); it != _entries.end();) {
      if (present.contains(it->first) && it->second->collider) {
        ++it;
        continue;
      }
      _world.removeCollisionObject(it->second->object.get());
      it = _entries.erase(it);
    }
  }

  std::unique_ptr<PhysicsEntry> Make(Collider& collider) {
    auto entry = std::make_unique<PhysicsEntry>();
    entry->collider = &collider;
    entry->body = collider.GetComponent<Rigidbody>();
    Build(*entry);
    return entry;
  }

  // The old object must leave the world before Build, which frees its shape and the object itself
  // while replacing them.
  void Rebuild(PhysicsEntry& entry) {
    _world.removeCollisionObject(entry.object.get());
    Build(entry);
  }

  // The shape in the collider's local space with its centre, scaled by its object's world scale.
  std::unique_ptr<btCollisionShape> MakeShape(PhysicsEntry& entry) {
    Collider& collider = *entry.collider;
    std::unique_ptr<btCollisionShape> inner;
    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
      inner = std::make_unique<btSphereShape>(sphere->Radius);
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(&collider)) {
      entry.mesh = std::make_unique<btTriangleMesh>();
      const auto& corners = mesh->Triangles();
      // Three corners a triangle; one or two left over at the end are ignored, so 7 corners give 2
      // triangles.
      for (size_t corner = 0; corner + 2 < corners.size(); corner += 3) {
        entry.mesh->addTriangle(ToBullet(corners[corner]), ToBullet(corners[corner + 1]),
                                ToBullet(corners[corner + 2]));
      }
      entry.meshVersion = mesh->Version();
      // Bullet's triangle tree cannot be built from nothing. The version is noted before this, so
      // the collider is rebuilt once it gets triangles.
      if (corners.empty()) return std::make_unique<btEmptyShape>();
      return std::make_unique<btBvhTriangleMeshShape>(entry.mesh.get(), true);
    } else {
      const auto* box = dynamic_cast<BoxCollider*>(&collider);
      const Vector3 size = box && box->Size ? *box->Size : Vector3::One();
      // Bullet takes half sizes: 2 by 1 by 4 becomes 1, 0.5, 2. A box without a size is a unit
      // cube, as is a collider of a kind not handled above.
      inner = std::make_unique<btBoxShape>(ToBullet(size * 0.5f));
    }
    // A Bullet shape is centred on its object's origin, so a shape set off from it has to sit
    // inside a compound that holds the offset.
    if (collider.Center == Vector3()) return inner;
    auto compound = std::make_unique<btCompoundShape>();
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(collider.Center)), inner.release());
    return compound;
  }

  void Build(PhysicsEntry& entry) {
    Collider& collider = *entry.collider;
    entry.shape = MakeShape(entry);
    entry.scale = collider.Object()->WorldPose().scale;
    // Scaled before the inertia is worked out below, which depends on the shape's real size.
    entry.shape->setLocalScaling(ToBullet(ShapeScale(entry.scale)));
    const Ref<Rigidbody>& body = entry.body;
    const bool mesh = dynamic_cast<MeshCollider*>(&collider) != nullptr;
    // Bullet's triangle mesh shape is meant for things that do not move by simulation, so a body
    // with a mesh collider is handled as kinematic.
    entry.dynamic = body && !body->IsKinematic() && !mesh;
    const Pose pose = collider.Object()->WorldPose();
    if (body) {
      btVector3 inertia(0, 0, 0);
      // To Bullet a mass of 0 means immovable. That is wanted for the kinematic ones, while the
      // least mass keeps a dynamic body from becoming immovable by a mass of 0.
      const btScalar mass = entry.dynamic ? std::max(body->mass, 1e-4f) : 0;
      if (entry.dynamic) entry.shape->calculateLocalInertia(mass, inertia);
      // No motion state is given: poses are set and read on the body directly, in Place and
      // WriteBack.
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.shape.get(), inertia);
      info.m_startWorldTransform = ToBullet(pose);
      auto rigid = std::make_unique<btRigidBody>(info);
      rigid->setDamping(body->drag, body->angularDrag);
      if (!entry.dynamic) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      }
      // A body that Bullet put to sleep would not answer to forces or velocities from code, so
      // none may sleep.
      rigid->setActivationState(DISABLE_DEACTIVATION);
      entry.object = std::move(rigid);
    } else {
      entry.object = std::make_unique<btCollisionObject>();
      entry.object->setCollisionShape(entry.shape.get());
      entry.object->setWorldTransform(ToBullet(pose));
      entry.object->setCollisionFlags(entry.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    }
    entry.object->setRestitution(collider.Bounciness);
    entry.object->setFriction(collider.Friction);
    if (collider.IsTrigger) {
      // Bullet still finds the contacts, which Tell needs, but does not push the two apart.
      entry.object->setCollisionFlags(entry.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Leads Tell from a Bullet object back to its entry. The entry is held by a unique_ptr, so its
    // address stays the same while the map changes.
    entry.object->setUserPointer(&entry);
    if (auto* rigid = btRigidBody::upcast(entry.object.get())) {
      // The kinematic and trigger flags are set by now, as Bullet sorts a body into its collision
      // groups when it is added. Gravity comes after, because adding a body gives it the world's.
      _world.addRigidBody(rigid);
      ApplyGravity(entry);
      ApplyContinuity(entry);
    } else {
      _world.addCollisionObject(entry.object.get());
    }
    entry.written = pose;
  }

  void ApplyGravity(PhysicsEntry& entry) {
    auto* rigid = btRigidBody::upcast(entry.object.get());
    if (!rigid || !entry.dynamic) return;
    const bool falls = entry.body && entry.body->UsesGravity();
    // The flag keeps Bullet's own setGravity on the world from giving this body gravity again;
    // setting zero clears what it already has.
    rigid->setFlags(falls ? rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(falls ? ToBullet(_gravity) : btVector3(0, 0, 0));
  }

  void ApplyContinuity(PhysicsEntry& entry) {
    auto* rigid = btRigidBody::upcast(entry.object.get());
    if (!rigid) return;
    const bool on = entry.dynamic && entry.body && entry.body->IsContinuous();
    btVector3 low, high;
    entry.shape->getAabb(btTransform::getIdentity(), low, high);
    // A quarter of the bounding box's diagonal: about 0.43 for a unit cube, with a swept sphere of
    // 0.39. Bullet sweeps the body only when it moves further than the threshold in one piece of a
    // step, and a threshold of 0 turns the sweep off.
    const btScalar radius = (high - low).length() * btScalar(0.25);
    rigid->setCcdMotionThreshold(on ? radius : 0);
    rigid->setCcdSweptSphereRadius(on ? radius * btScalar(0.9) : 0);
  }

  // Bullet rescales a box from its previous scale, so a shape once scaled to nothing would stay broken: an object that
  // grows from zero gets a shape that grows from very small.
  static Vector3 ShapeScale(Vector3 scale) {
    const auto least = [](float value) {
      // The sign is kept, so a mirrored object stays mirrored: 0 becomes 0.001 and -0.0004 becomes
      // -0.001.
      return std::abs(value) < kLeastScale ? std::copysign(kLeastScale, value) : value;
    };
    return {least(scale.x), least(scale.y), least(scale.z)};
  }

  // Static and kinematic shapes follow their objects; a dynamic body that code moved is put where it was moved.
  void Place(PhysicsEntry& entry) {
    Collider& collider = *entry.collider;
    const Ref<Rigidbody> body = collider.GetComponent<Rigidbody>();
    const auto* mesh = dynamic_cast<MeshCollider*>(&collider);
    // dynamic should be the opposite of "kinematic or mesh", so finding the two equal means the
    // body changed its kind. A dynamic entry whose body is now kinematic gives true == true.
    const bool kindChanged = body.Get() != entry.body.Get() || (body && entry.dynamic == (body->IsKinematic() || mesh));
    if (kindChanged || (mesh && mesh->Version() != entry.meshVersion)) {
      // Set before Rebuild, since Build reads the body from the entry. Build also takes the
      // present scale and pose, so nothing is left to place.
      entry.body = body;
      Rebuild(entry);
      return;
    }
    const Pose pose = collider.Object()->WorldPose();
    // A new scale is put on the existing shape and keeps the Bullet object, with its velocity. The
    // inertia follows the size and is worked out again.
    if (Distance(pose.scale, entry.scale) > 1e-6f) {
      entry.scale = pose.scale;
      entry.shape->setLocalScaling(ToBullet(ShapeScale(pose.scale)));
      if (auto* rigid = btRigidBody::upcast(entry.object.get()); rigid && entry.dynamic && entry.body) {
        btVector3 inertia;
        entry.shape->calculateLocalInertia(std::max(entry.body->mass, 1e-4f), inertia);
        rigid->setMassProps(std::max(entry.body->mass, 1e-4f), inertia);
      }
      _world.updateSingleAabb(entry.object.get());
    }
    // The object is where the last step wrote it, so Bullet's own transform stands. Others go on
    // even when unmoved: a kinematic body that stopped then has the same pose for both transforms,
    // and so no velocity.
    if (entry.dynamic && SamePlace(pose, entry.written)) return;
    auto* rigid = btRigidBody::upcast(entry.object.get());
    if (rigid && !entry.dynamic) {
      // Bullet derives a kinematic body's velocity from where it was to where it is.
      rigid->setWorldTransform(ToBullet(pose));
      rigid->setInterpolationWorldTransform(ToBullet(entry.written));
    } else {
      entry.object->setWorldTransform(ToBullet(pose));
      // A dynamic body moved by code is put there outright. Both transforms agree, so the jump is
      // not taken for motion.
      if (rigid) rigid->setInterpolationWorldTransform(ToBullet(pose));
    }
    // The transform was set behind the world's back, so the broadphase needs the new bounds to
    // find pairs at the new place.
    _world.updateSingleAabb(entry.object.get());
    entry.written = pose;
  }

  // What code asked of the bodies since the last step: velocities and pushes once, forces for each piece of a step.
  void ApplyPending(bool first) {
    for (auto& [collider, entry] : _entries) {
      auto* rigid = btRigidBody::upcast(entry->object.get());
      if (!rigid || !entry->dynamic || !entry->body) continue;
      Rigidbody::Pending& pending = entry->body->_pending;
      // Bullet clears the forces at the end of each stepSimulation, so they are given again for
      // every piece, and WriteBack empties them after the last.
      rigid->applyCentralForce(ToBullet(pending.force));
      rigid->applyTorque(ToBullet(pending.torque));
      if (!first) continue;
      // Taken out as they are used, so the next step does not repeat them. The velocity goes
      // before the impulse, which adds to it: 2 m/s and then an impulse of 3 on 1.5 kg make 4 m/s.
      if (pending.velocity) rigid->setLinearVelocity(ToBullet(*std::exchange(pending.velocity, std::nullopt)));
      if (pending.angularVelocity) {
        rigid->setAngularVelocity(ToBullet(*std::exchange(pending.angularVelocity, std::nullopt)));
      }
      rigid->applyCentralImpulse(ToBullet(std::exchange(pending.impulse, Vector3())));
      rigid->applyTorqueImpulse(ToBullet(std::exchange(pending.angularImpulse, Vector3())));
    }
  }

  void WriteBack() {
    for (auto& [collider, entry] : _entries) {
      if (!entry->dynamic || !entry->collider) continue;
      const btTransform& place = entry->object->getWorldTransform();
      const Ref<SceneObject> object = entry->collider->Object();
      Pose pose = object->WorldPose();
      pose.position = FromBullet(place.getOrigin());
      pose.rotation = FromBullet(place.getRotation());
      object->SetPosition(pose.position);
      object->SetRotation(pose.rotation);
      // Read back from the object and not taken from Bullet, because setting a world position
      // through parents may round it. Place compares with this, and a difference would look like a
      // move made by code.
      entry->written = object->WorldPose();
      // Cleared before Tell, so forces added by its handlers are kept for the next step.
      entry->body->_pending.force = entry->body->_pending.torque = Vector3();
    }
  }

  // Holds references, not bare pointers, since a contact is kept until the step in which it ends,
  // and a collider may be gone by then.
  struct Contact {
    Ref<Collider> one, other;
    Vector3 point, relativeVelocity;
    bool trigger = false;
  };

  // Begun and ended touches, told after the world has moved, in the order Bullet found them.
  void Tell() {
    std::map<std::pair<const Collider*, const Collider*>, Contact> touching;
    const int manifolds = _dispatcher.getNumManifolds();
    for (int index = 0; index < manifolds; ++index) {
      const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(index);
      // Bullet keeps a touch's points until the two are apart by more than a small margin, so that a body at rest
      // on another is one touch rather than many.
      if (manifold->getNumContacts() == 0) continue;
      const btManifoldPoint* point = &manifold->getContactPoint(0);
      const auto* a = static_cast<PhysicsEntry*>(manifold->getBody0()->getUserPointer());
      const auto* b = static_cast<PhysicsEntry*>(manifold->getBody1()->getUserPointer());
      // Without an entry or a living collider on either side there is nobody to tell.
      if (!a || !b || !a->collider || !b->collider) continue;
      // A pair of values: std::minmax gives references, here to the temporaries that Get returns.
      const std::pair<const Collider*, const Collider*> key = std::minmax(a->collider.Get(), b->collider.Get());
      // The key is ordered by address, so a pair is the same touch whichever way round Bullet
      // names it. If a pair has several manifolds, the last one stands.
      touching[key] = {a->collider, b->collider, FromBullet(point->getPositionWorldOnA()), Velocity(*b) - Velocity(*a),
                       a->collider->IsTrigger || b->collider->IsTrigger};
    }
    std::vector<Contact> begun, ended;
    // Compared with the step before: if A-B touched then and only B-C touches now, B-C has begun
    // and A-B has ended.
    for (const auto& [key, contact] : touching) {
      if (!_touching.contains(key)) begun.push_back(contact);
    }
    for (const auto& [key, contact] : _touching) {
      if (!touching.contains(key)) ended.push_back(contact);
    }
    // Stored before any handler runs. The handlers are called from the two lists of copies, so
    // these maps are not being walked while they run.
    _touching = std::move(touching);
    for (const Contact& contact : begun) Begin(contact);
    for (const Contact& contact : ended) End(contact);
  }

  static Vector3 Velocity(const PhysicsEntry& entry) {
    const auto* rigid = btRigidBody::upcast(entry.object.get());
    return rigid ? FromBullet(rigid->getLinearVelocity()) : Vector3();
  }

  static void Begin(const Contact& contact) {
    if (contact.trigger) {
      // Each side is tested just before its call, as the first handler may have destroyed the
      // other collider.
      if (contact.one) contact.one->TriggerEntered(contact.other);
      if (contact.other) contact.other->TriggerEntered(contact.one);
      return;
    }
    if (contact.one) contact.one->CollisionEntered(Collision{contact.other, contact.point, contact.relativeVelocity});
    if (contact.other) {
      // Each side gets the other's velocity as seen from itself: with one moving at 3 towards a
      // resting other, the first is told -3 and the second 3.
      contact.other->CollisionEntered(Collision{contact.one, contact.point, Vector3() - contact.relativeVelocity});
    }
  }

  static void End(const Contact& contact) {
    // Only triggers are told of an end; a collision that ends passes silently.
    if (!contact.trigger) return;
    if (contact.one) contact.one->TriggerExited(contact.other);
    if (contact.other) contact.other->TriggerExited(contact.one);
  }

  Vector3 _gravity{0, -9.8f, 0};
  // The order of these members matters: the world is built from pointers to the four before it, so
  // they must be made before it and destroyed after it.
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  std::map<const Collider*, std::unique_ptr<PhysicsEntry>> _entries;
  std::map<std::pair<const Collider*, const Collider*>, Contact> _touching;
};

namespace {

struct PhysicsRun {
  std::unique_ptr<PhysicsWorld> world;
  std::vector<double> stepTimes;
  // Kept here so that it can be set while there is no world, and outlasts a world that is dropped;
  // World() gives it to each new one.
  Vector3 gravity{0, -9.8f, 0};

  PhysicsWorld& World() {
    if (!world) {
      world = std::make_unique<PhysicsWorld>();
      world->SetGravity(gravity);
    }
    return *world;
  }
};

PhysicsRun& Run() { return PerRun<PhysicsRun>(); }

}  // namespace

// The scene object's own values win, and a property that is missing leaves the field as it was.
void Rigidbody::Awake() {
  mass = Object()->Get("rigidbodyMass").AsFloat(mass);
  drag = Object()->Get("rigidbodyDrag").AsFloat(drag);
  _kinematic = Object()->Get("rigidbodyKinematic").AsBool(_kinematic);
  _gravity = Object()->Get("rigidbodyGravity").AsBool(_gravity);
  _continuous = Object()->Get("rigidbodyContinuous").AsBool(_continuous);
}

void Rigidbody::OnEnable() { Roster<Rigidbody>::Join(this); }
void Rigidbody::OnDisable() { Roster<Rigidbody>::Leave(this); }

// exchange returns the old value, so setting the same again costs no rebuild. Without a world the
// field is enough, as Build reads it when one is made.
void Rigidbody::SetKinematic(bool kinematic) {
  if (std::exchange(_kinematic, kinematic) != kinematic && Run().world) Run().world->Refresh(*this);
}

void Rigidbody::SetUseGravity(bool gravity) {
  if (std::exchange(_gravity, gravity) != gravity && Run().world) Run().world->Refresh(*this);
}

void Rigidbody::SetContinuous(bool continuous) {
  if (std::exchange(_continuous, continuous) != continuous && Run().world) Run().world->Refresh(*this);
}

Vector3 Rigidbody::Velocity() const {
  // A velocity set since the last step has not reached Bullet yet, but reads back at once.
  if (_pending.velocity) return *_pending.velocity;
  const btRigidBody* body = Run().world ? Run().world->BulletBody(*this) : nullptr;
  return body ? FromBullet(body->getLinearVelocity()) : Vector3();
}

void Rigidbody::SetVelocity(Vector3 velocity) { _pending.velocity = velocity; }

Vector3 Rigidbody::AngularVelocity() const {
  if (_pending.angularVelocity) return *_pending.angularVelocity;
  const btRigidBody* body = Run().world ? Run().world->BulletBody(*this) : nullptr;
  return body ? FromBullet(body->getAngularVelocity()) : Vector3();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) { _pending.angularVelocity = velocity; }

// Adds up until the next step. Bullet divides by the mass, so the kinds that should not depend on
// it are multiplied first: an acceleration of 2 on 3 kg is a force of 6, and a velocity change of
// 2 an impulse of 6.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      _pending.force = _pending.force + force;
      return;
    case ForceMode::Acceleration:
      _pending.force = _pending.force + force * mass;
      return;
    case ForceMode::Impulse:
      _pending.impulse = _pending.impulse + force;
      return;
    case ForceMode::VelocityChange:
      _pending.impulse = _pending.impulse + force * mass;
      return;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    _pending.torque = _pending.torque + torque;
  } else {
    _pending.angularImpulse = _pending.angularImpulse + torque;
  }
}

namespace Physics {

Vector3 Gravity() { return Run().gravity; }

void SetGravity(Vector3 gravity) {
  Run().gravity = gravity;
  if (Run().world) Run().world->SetGravity(gravity);
}

// The world goes with the last body, so that screens without bodies pay nothing for their colliders.
void Step(double seconds) {
  PhysicsRun& run = Run();
  // Decided by the enabled bodies alone, which join and leave the roster with OnEnable and
  // OnDisable. Everything in the world goes with it, the remembered touches included.
  if (Roster<Rigidbody>::Members().empty()) {
    run.world.reset();
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  run.World().Step(seconds);
  run.stepTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // Keeps the latest 1000, oldest first: the 1001st pushes out the first.
  if (run.stepTimes.size() > kKeptStepTimes) run.stepTimes.erase(run.stepTimes.begin());
}

// In seconds of real time, not simulated time. The first after a world is made includes making it
// and its entries.
const std::vector<double>& StepTimes() { return Run().stepTimes; }

}  // namespace Physics

}  // namespace engine
