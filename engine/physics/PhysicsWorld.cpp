#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

using Box2D::ColliderOf;
using Box2D::ToB2;
using Box2D::ToGlm;

namespace {

// Rays longer than this are clipped: Box2D needs a finite segment.
constexpr float MAX_RAY_DISTANCE = 1e5f;

void CheckLayer(int layer, const char* name) {
  if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("{}: {} is outside 0..31", name, layer));
}

// Sends one trigger callback to every active and enabled component of an object. Indexing,
// because a callback may add components.
void Send(GameObject& object, void (Component::*callback)(Collider2D&), Collider2D& other, const char* what) {
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    try {
      (c->*callback)(other);
    } catch (const std::exception& e) {
      Log::Error("Physics", "{}.{} on '{}' threw: {}", c->TypeName(), what, object.Name(), e.what());
    } catch (...) {
      Log::Error("Physics", "{}.{} on '{}' threw", c->TypeName(), what, object.Name());
    }
  }
}

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
  enum class ContactKind : uint8_t { Enter, Stay, Exit };
  struct ContactEvent {
    ContactKind kind;
    bool cancelled;
    const b2Contact* contact;  // null for exits: the contact is gone by then
    Collider2D* a;
    Collider2D* b;
  };

  explicit Impl(PhysicsWorld& o) : owner(o), world(b2Vec2(0, 0)) {
    world.SetAllowSleeping(false);  // sleeping sensors stop reporting when moved
    world.SetAutoClearForces(false);  // nothing applies forces: no need to clear them each step
    world.SetContactListener(this);
    world.SetContactFilter(this);
    colliders.reserve(2048);
    events.reserve(4096);
    begun.reserve(1024);
    masks.fill(ALL_LAYERS);
  }

  void BeginContact(b2Contact* c) override { owner.OnBeginContact(c); }
  void EndContact(b2Contact* c) override { owner.OnEndContact(c); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return owner.ShouldCollide(*ColliderOf(a), *ColliderOf(b));
  }

  PhysicsWorld& owner;
  b2World world;
  std::vector<Collider2D*> colliders;  // enabled ones, each knowing its slot
  std::vector<ContactEvent> events;    // waiting for delivery
  size_t cursor = 0;                   // next event to deliver
  std::vector<const b2Contact*> begun;  // contacts that began this step, sorted
  std::array<uint32_t, 32> masks{};
  bool inStep = false;
  bool draining = false;
};

PhysicsWorld::PhysicsWorld() : m(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Colliders that outlive the world (they should not) must not reach back into it.
  for (Collider2D* c : m->colliders) {
    c->m_World = nullptr;
    c->m_Body = nullptr;
    c->m_Fixture = nullptr;
    c->m_WorldIndex = -1;
  }
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  if (PhysicsWorld* w = scene.GetSystem<PhysicsWorld>()) return *w;
  return scene.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.GetSystem<PhysicsWorld>(); }

int PhysicsWorld::ColliderCount() const { return static_cast<int>(m->colliders.size()); }

int PhysicsWorld::TouchingContactCount() const {
  int n = 0;
  for (const b2Contact* c = m->world.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching()) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::Enable(Collider2D& c) {
  if (c.m_WorldIndex >= 0) return;
  if (!c.m_Body) {
    b2BodyDef def;
    // Kinematic pairs never make contacts in Box2D, so trigger bodies are dynamic bodies
    // that nothing pushes.
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.fixedRotation = true;
    def.allowSleep = false;
    def.enabled = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.m_Body = m->world.CreateBody(&def);
    c.m_World = this;
    c.m_ShapeDirty = true;
  }
  c.m_WorldIndex = static_cast<int>(m->colliders.size());
  m->colliders.push_back(&c);
  Sync(c);
  c.m_Body->SetEnabled(true);
}

void PhysicsWorld::Disable(Collider2D& c) {
  if (c.m_WorldIndex < 0) return;
  const int index = c.m_WorldIndex;
  Collider2D* last = m->colliders.back();
  m->colliders[index] = last;
  last->m_WorldIndex = index;
  m->colliders.pop_back();
  c.m_WorldIndex = -1;
  // Ends the body's contacts inside the call; their exits are delivered right after.
  c.m_Body->SetEnabled(false);
  Drain();
}

void PhysicsWorld::Release(Collider2D& c) {
  Disable(c);
  if (c.m_Body) m->world.DestroyBody(c.m_Body);
  c.m_Body = nullptr;
  c.m_Fixture = nullptr;
  c.m_World = nullptr;
  Drain();
}

void PhysicsWorld::Sync(Collider2D& c) {
  const Transform& t = c.GetTransform();
  const int layer = c.GetGameObject().Layer();
  if (!c.m_ShapeDirty && layer == c.m_SyncedLayer && t.Version() == c.m_SyncedVersion) return;
  const glm::vec3 p = t.Position();
  const glm::vec3 s = t.LossyScale();
  const glm::vec2 position(p.x, p.y);
  const glm::vec2 scale(s.x, s.y);
  float angle = 0;
  if (c.TurnsWithObject()) {
    const glm::vec3 right = t.Right();
    angle = std::atan2(right.y, right.x);
  }

  bool move = false;
  bool refilter = false;
  if (c.m_ShapeDirty || scale != c.m_SyncedScale) {
    const bool built = c.ApplyShape(*c.m_Body, c.m_Fixture, scale);
    c.m_ShapeDirty = false;
    c.m_SyncedScale = scale;
    if (built == c.m_Collapsed) {
      c.m_Collapsed = !built;
      refilter = true;
    }
    move = true;  // the broadphase box must follow the new shape
  }
  if (layer != c.m_SyncedLayer) {
    c.m_SyncedLayer = layer;
    refilter = true;
  }
  if (refilter) {
    // Box2D re-asks the filter about this fixture's pairs; the move below makes the next
    // step look for new pairs before it updates contacts, not after.
    c.m_Fixture->Refilter();
    move = true;
  }
  if (move || position != c.m_SyncedPosition || angle != c.m_SyncedAngle) {
    c.m_Body->SetTransform(ToB2(position), angle);
    c.m_SyncedPosition = position;
    c.m_SyncedAngle = angle;
  }
  c.m_SyncedVersion = t.Version();
}

void PhysicsWorld::SyncTransforms() {
  for (Collider2D* c : m->colliders) Sync(*c);
}

// ---------------------------------------------------------------------------------------
// Layers

bool PhysicsWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  if (&a.GetGameObject() == &b.GetGameObject()) return false;
  if (a.m_Collapsed || b.m_Collapsed) return false;
  if (a.m_SyncedLayer < 0 || b.m_SyncedLayer < 0) return false;
  return (m->masks[a.m_SyncedLayer] >> b.m_SyncedLayer) & 1u;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  CheckLayer(layerA, "layerA");
  CheckLayer(layerB, "layerB");
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  if (ignore) {
    m->masks[layerA] &= ~(1u << layerB);
    m->masks[layerB] &= ~(1u << layerA);
  } else {
    m->masks[layerA] |= 1u << layerB;
    m->masks[layerB] |= 1u << layerA;
  }
  for (Collider2D* c : m->colliders) {
    if (c->m_SyncedLayer != layerA && c->m_SyncedLayer != layerB) continue;
    c->m_Fixture->Refilter();
    c->m_Body->SetTransform(c->m_Body->GetPosition(), c->m_Body->GetAngle());  // see Sync
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  CheckLayer(layerA, "layerA");
  CheckLayer(layerB, "layerB");
  return ((m->masks[layerA] >> layerB) & 1u) == 0;
}

// ---------------------------------------------------------------------------------------
// The step and contact delivery

void PhysicsWorld::OnFixedStep() {
  SyncTransforms();

  // A step of zero time finds new pairs and updates contacts (where the callbacks come
  // from) and skips the solver: triggers have nothing to solve, and the solver's islands
  // and second fixture sync were most of the step's cost.
  m->inStep = true;
  m->world.Step(0, 1, 1);
  m->inStep = false;

  // Contacts that were touching before this step and still are: stays.
  m->begun.clear();
  for (const Impl::ContactEvent& e : m->events)
    if (e.kind == Impl::ContactKind::Enter) m->begun.push_back(e.contact);
  std::sort(m->begun.begin(), m->begun.end());
  for (b2Contact* c = m->world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || std::binary_search(m->begun.begin(), m->begun.end(), c)) continue;
    m->events.push_back({Impl::ContactKind::Stay, false, c, ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB())});
  }
  Drain();
}

void PhysicsWorld::OnBeginContact(b2Contact* contact) {
  // Box2D begins contacts only inside Step.
  m->events.push_back(
      {Impl::ContactKind::Enter, false, contact, ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
}

void PhysicsWorld::OnEndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!m->inStep) {
    // Ended by a disable between steps or during delivery: drop what is still waiting
    // for this contact. An enter not yet delivered takes its exit with it.
    bool enterDropped = false;
    for (size_t i = m->cursor; i < m->events.size(); ++i) {
      Impl::ContactEvent& e = m->events[i];
      if (e.contact != contact || e.cancelled) continue;
      e.cancelled = true;
      if (e.kind == Impl::ContactKind::Enter) enterDropped = true;
    }
    if (enterDropped) return;
  }
  m->events.push_back({Impl::ContactKind::Exit, false, nullptr, a, b});
}

void PhysicsWorld::Drain() {
  // Delivery already running further up the stack picks up what was queued.
  if (m->draining || m->inStep) return;
  m->draining = true;
  while (m->cursor < m->events.size()) {
    const Impl::ContactEvent e = m->events[m->cursor++];
    if (e.cancelled) continue;
    switch (e.kind) {
      case Impl::ContactKind::Enter:
        Send(e.a->GetGameObject(), &Component::OnTriggerEnter2D, *e.b, "OnTriggerEnter2D");
        Send(e.b->GetGameObject(), &Component::OnTriggerEnter2D, *e.a, "OnTriggerEnter2D");
        break;
      case Impl::ContactKind::Stay:
        Send(e.a->GetGameObject(), &Component::OnTriggerStay2D, *e.b, "OnTriggerStay2D");
        Send(e.b->GetGameObject(), &Component::OnTriggerStay2D, *e.a, "OnTriggerStay2D");
        break;
      case Impl::ContactKind::Exit:
        Send(e.a->GetGameObject(), &Component::OnTriggerExit2D, *e.b, "OnTriggerExit2D");
        Send(e.b->GetGameObject(), &Component::OnTriggerExit2D, *e.a, "OnTriggerExit2D");
        break;
    }
  }
  m->events.clear();
  m->cursor = 0;
  m->draining = false;
}

// ---------------------------------------------------------------------------------------
// Queries

namespace {

bool Selectable(const Collider2D& c, uint32_t layerMask) { return (layerMask >> c.Layer()) & 1u; }

}  // namespace

int PhysicsWorld::OverlapCircle(const glm::vec2& center, float radius, std::span<Collider2D*> results,
                                uint32_t layerMask) {
  SyncTransforms();
  struct Query final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform xf;
    uint32_t mask = 0;
    std::span<Collider2D*> out;
    size_t count = 0;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      if (c->m_Collapsed || !Selectable(*c, mask)) return true;
      if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
      out[count++] = c;
      return count < out.size();
    }
  } q;
  if (results.empty()) return 0;
  q.circle.m_radius = ToB2(std::max(radius, 0.0f));
  q.xf.Set(ToB2(center), 0);
  q.mask = layerMask;
  q.out = results;
  b2AABB box;
  box.lowerBound = ToB2(center - glm::vec2(std::max(radius, 0.0f)));
  box.upperBound = ToB2(center + glm::vec2(std::max(radius, 0.0f)));
  m->world.QueryAABB(&q, box);
  return static_cast<int>(q.count);
}

RaycastHit2D PhysicsWorld::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                   uint32_t layerMask) {
  RaycastHit2D hit;
  const float length = std::hypot(direction.x, direction.y);
  if (!(length > 1e-6f) || !(distance >= 0)) return hit;
  const glm::vec2 dir = direction / length;
  SyncTransforms();

  // Box2D skips a shape the ray starts inside; such a shape is the closest hit.
  struct Inside final : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask = 0;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      if (c->m_Collapsed || !Selectable(*c, mask) || !f->TestPoint(point)) return true;
      found = c;
      return false;
    }
  } inside;
  inside.point = ToB2(origin);
  inside.mask = layerMask;
  b2AABB box;
  box.lowerBound = ToB2(origin - glm::vec2(1e-4f));
  box.upperBound = ToB2(origin + glm::vec2(1e-4f));
  m->world.QueryAABB(&inside, box);
  if (inside.found) {
    hit.collider = inside.found;
    hit.point = origin;
    hit.normal = -dir;
    return hit;
  }

  const float cast = std::min(distance, MAX_RAY_DISTANCE);
  if (cast <= 0) return hit;
  // Walks the broad phase itself rather than through b2World::RayCast, so colliders outside
  // the mask are passed over before their shapes are tested (an aim ray runs along a stream
  // of bullets).
  struct Ray {
    const b2BroadPhase* broadPhase = nullptr;
    uint32_t mask = 0;
    RaycastHit2D* hit = nullptr;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
      b2Fixture* f = proxy->fixture;
      Collider2D* c = ColliderOf(f);
      if (c->m_Collapsed || !Selectable(*c, mask)) return input.maxFraction;  // go on as before
      b2RayCastOutput out;
      if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
      hit->collider = c;
      hit->point = ToGlm((1.0f - out.fraction) * input.p1 + out.fraction * input.p2);
      hit->normal = glm::vec2(out.normal.x, out.normal.y);  // a unit vector, not a point
      hit->fraction = out.fraction;
      return out.fraction;  // only closer hits from now on
    }
  } ray;
  ray.broadPhase = &m->world.GetContactManager().m_broadPhase;
  ray.mask = layerMask;
  ray.hit = &hit;
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + dir * cast);
  input.maxFraction = 1;
  ray.broadPhase->RayCast(&ray, input);
  if (hit.collider) {
    hit.distance = hit.fraction * cast;
    hit.fraction = distance > 0 && std::isfinite(distance) ? hit.distance / distance : 0;
  }
  return hit;
}

}  // namespace Engine
