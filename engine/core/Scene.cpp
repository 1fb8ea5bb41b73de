/*
 * Runs a frame as a fixed series of stages and owns the objects and systems that take part. A new
 * component waits in m_PendingStart until RunStarts moves it into the update lists. Destroy merely
 * queues its target, and ProcessDestroyQueue tears it down at the end of the frame, so objects
 * stay valid through the stages. ReleaseComponent then cuts the component off from calls, routines
 * and lists before its memory goes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

// A callback that throws is logged and the caller goes on, so one component cannot break off the
// frame or leave a teardown half done.
void SafeCall(Component& c, const char* what, void (Component::*method)()) {
  try {
    (c.*method)();
  } catch (const std::exception& e) {
    Log::Error("Engine", "{}.{} on '{}' threw: {}", c.TypeName(), what, c.GetGameObject().Name(), e.what());
  } catch (...) {
    Log::Error("Engine", "{}.{} on '{}' threw", c.TypeName(), what, c.GetGameObject().Name());
  }
}

Scene::Scene() {
  s_Active = this;
  Time::Reset();
  m_Objects.reserve(1024);
  m_PendingStart.reserve(1024);
  m_DestroyQueue.reserve(256);
}

Scene::~Scene() {
  // Objects go first so that their OnDisable and OnDestroy still find the systems.
  while (!m_Objects.empty()) {
    // DestroyNow reorders m_Objects and may remove many entries, so the loop takes the last one
    // afresh and climbs to its root rather than iterating.
    GameObject* root = m_Objects.back().get();
    while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->GetGameObject();
    DestroyNow(*root);
  }
  // Last added first: a system may lean on those added before it.
  while (!m_Systems.empty()) m_Systems.pop_back();
  // A scene created since then keeps its place as the active one.
  if (s_Active == this) s_Active = nullptr;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *m_Objects.back();
  if (parent) o.GetTransform().SetParent(parent, false);
  o.RefreshActivation();
  return o;
}

GameObject& Scene::Instantiate(const ObjectTemplate& t, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  m_Objects.push_back(std::make_unique<GameObject>(*this, t.Name()));
  // Refers to the object itself, not to its entry in m_Objects, which may move when Build adds
  // objects. An empty template leaves a bare root.
  GameObject& root = *m_Objects.back();
  root.m_Building = true;
  if (parent) root.GetTransform().SetParent(parent, false);
  root.GetTransform().SetPosition(position);
  root.GetTransform().SetRotation(rotation);
  // The whole hierarchy exists before any of it wakes.
  if (t) t.Build(root);
  root.m_Building = false;
  root.RefreshActivation();
  return root;
}

void Scene::Register(Component& c) {
  c.m_Sequence = ++m_NextSequence;
  // Kept in start order as it grows, so starting never has to sort.
  const int order = c.ExecutionOrder();
  // upper_bound places the component behind those of equal order: a new 0 among 0, 0, 10 becomes
  // the third. Entries can be null while RunStarts is at work, hence the test of p.
  auto at = std::upper_bound(m_PendingStart.begin(), m_PendingStart.end(), order,
                             [](int o, const Component* p) { return p && o < p->ExecutionOrder(); });
  m_PendingStart.insert(at, &c);
  m_StartsMayBeDue = true;
}

void Scene::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    // A Ref, because the object may be gone when the call falls due; the call then does nothing.
    Ref<GameObject> target(object);
    m_Calls.Schedule(this, "Destroy", Time::GameTime() + delay, 0, [this, target] {
      if (GameObject* o = target.Get()) Destroy(*o);
    });
    return;
  }
  m_DestroyQueue.push_back(Ref<Object>(&object));
}

void Scene::Destroy(Component& component, float delay) {
  if (delay > 0) {
    Ref<Component> target(component);
    m_Calls.Schedule(this, "Destroy", Time::GameTime() + delay, 0, [this, target] {
      if (Component* c = target.Get()) Destroy(*c);
    });
    return;
  }
  m_DestroyQueue.push_back(Ref<Object>(&component));
}

// Sees active objects only. RemoveObject changes the order of m_Objects, so which of several
// namesakes is found can vary.
GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : m_Objects)
    if (o->ActiveInHierarchy() && o->Name() == name) return o.get();
  return nullptr;
}

void Scene::RunStarts() {
  // Components of inactive objects (pooled copies) wait here, often for long: look again
  // only after something was added, enabled or activated.
  while (m_StartsMayBeDue) {
    m_StartsMayBeDue = false;
    // A Start may register more components and push entries beyond count. Register sets the flag
    // again, so another pass reaches them.
    const size_t count = m_PendingStart.size();
    bool started = false;
    for (size_t i = 0; i < count; ++i) {
      Component* c = m_PendingStart[i];
      if (!c || c->m_Destroying || !c->IsActiveAndEnabled()) continue;
      // Cleared before Start runs, as an insertion during that call can shift the entries.
      m_PendingStart[i] = nullptr;
      // Tells ReleaseComponent to look in the update lists from now on instead of m_PendingStart.
      c->m_Started = true;
      m_FixedUpdates.Insert(*c);
      m_Updates.Insert(*c);
      m_LateUpdates.Insert(*c);
      SafeCall(*c, "Start", &Component::Start);
      started = true;
    }
    if (started) std::erase(m_PendingStart, nullptr);
  }
}

void Scene::RunFixedSteps() {
  m_FixedAccumulator += Time::DeltaTime();
  int steps = 0;
  // Time left over carries to the next frame: with a step of 0.02, a frame of 0.05 runs two steps
  // and keeps 0.01. The small margin lets a step run when rounding leaves the sum a hair short.
  while (m_FixedAccumulator >= Time::FIXED_DELTA_TIME - 1e-6f && steps < MAX_FIXED_STEPS_PER_FRAME) {
    m_FixedAccumulator -= Time::FIXED_DELTA_TIME;
    ++steps;
    Time::SetInFixedStep(true);
    m_FixedUpdates.Run();
    for (auto& s : m_Systems) s->OnFixedStep();
    Time::SetInFixedStep(false);
  }
  // A frame too slow to catch up drops the backlog rather than spiralling.
  if (steps == MAX_FIXED_STEPS_PER_FRAME && m_FixedAccumulator > Time::FIXED_DELTA_TIME)
    m_FixedAccumulator = 0;
  m_FixedStepsLastFrame = steps;
}

void Scene::Frame(float unscaledDelta) {
  using Clock = std::chrono::steady_clock;
  auto mark = Clock::now();
  // Books the time since the previous mark, so each call has to follow directly on the work it
  // names.
  auto stage = [&](FrameStage s) {
    const auto now = Clock::now();
    m_StageSeconds[static_cast<int>(s)] = std::chrono::duration<double>(now - mark).count();
    mark = now;
  };
  s_Active = this;
  Time::BeginFrame(unscaledDelta);

  for (auto& s : m_Systems) s->OnInput();
  stage(FrameStage::Input);
  RunStarts();
  stage(FrameStage::Start);
  RunFixedSteps();
  stage(FrameStage::Fixed);
  m_Updates.Run();
  stage(FrameStage::Update);
  m_Calls.RunDue(Time::GameTime());
  m_Routines.ResumeDue();
  stage(FrameStage::Scheduled);
  for (auto& s : m_Systems) s->OnTweens();
  stage(FrameStage::Tweens);
  m_LateUpdates.Run();
  for (auto& s : m_Systems) s->OnPostLateUpdate();
  stage(FrameStage::Late);
  for (auto& s : m_Systems) s->OnRender();
  stage(FrameStage::Render);
  m_Routines.ResumeEndOfFrame();
  for (auto& s : m_Systems) s->OnEndOfFrame();
  // Comes after the last callbacks of the frame. The lists are compacted afterwards, once
  // destruction has taken its components out of them.
  ProcessDestroyQueue();
  m_FixedUpdates.Compact();
  m_Updates.Compact();
  m_LateUpdates.Compact();
  stage(FrameStage::EndOfFrame);
}

void Scene::ProcessDestroyQueue() {
  // OnDestroy may destroy more: keep going until the queue is empty.
  for (size_t i = 0; i < m_DestroyQueue.size(); ++i) {
    // Null when the target was queued twice or has already gone with its parent.
    Object* target = m_DestroyQueue[i].Get();
    if (!target) continue;
    if (auto* o = dynamic_cast<GameObject*>(target)) DestroyNow(*o);
    else if (auto* c = dynamic_cast<Component*>(target)) DestroyComponentNow(*c);
  }
  m_DestroyQueue.clear();
}

// Runs after OnDestroy in both callers, so calls, routines and connections which that callback
// sets up are cut as well.
void Scene::ReleaseComponent(Component& c) {
  c.m_Destroying = true;
  m_Calls.CancelAll(&c);
  m_Routines.StopAll(c);
  for (auto& conn : c.m_Connections) conn.Disconnect();
  if (c.m_Started) {
    m_FixedUpdates.Remove(c);
    m_Updates.Remove(c);
    m_LateUpdates.Remove(c);
  } else {
    std::erase(m_PendingStart, &c);
  }
}

void Scene::DestroyComponentNow(Component& c) {
  GameObject& o = c.GetGameObject();
  if (c.m_Destroying) return;
  // A component that never woke gets neither callback, and OnDisable is left out when it was
  // already disabled or inactive.
  if (c.m_Awoken && c.m_Enabled && o.ActiveInHierarchy()) SafeCall(c, "OnDisable", &Component::OnDisable);
  if (c.m_Awoken) SafeCall(c, "OnDestroy", &Component::OnDestroy);
  ReleaseComponent(c);
  // Frees c, so nothing may touch it afterwards.
  std::erase_if(o.m_Components, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Scene::DestroyNow(GameObject& object) {
  if (object.m_Destroyed) return;
  // Leave the hierarchy's active set first: OnDisable runs before OnDestroy.
  if (object.m_ActiveInHierarchy) {
    object.m_ActiveSelf = false;
    object.Deactivate();
  }
  // Set before the children and OnDestroy run, so a nested call for this object returns at once.
  // Each child erases itself from Children in RemoveObject, which is what ends the loop below.
  object.m_Destroyed = true;
  while (!object.GetTransform().Children().empty()) DestroyNow(object.GetTransform().Children().back()->GetGameObject());
  for (auto& c : object.m_Components) {
    if (c->m_Destroying) continue;
    if (c->m_Awoken) SafeCall(*c, "OnDestroy", &Component::OnDestroy);
    ReleaseComponent(*c);
  }
  // An OnDestroy may have started a routine on a component released earlier in the loop.
  m_Routines.StopAllOn(object);
  RemoveObject(object);
}

void Scene::RemoveObject(GameObject& object) {
  Transform& t = object.GetTransform();
  if (Transform* p = t.Parent()) std::erase(p->m_Children, &t);
  t.m_Parent = nullptr;
  auto it = std::find_if(m_Objects.begin(), m_Objects.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != m_Objects.end()) {
    // The last object fills the gap, which is quick but does not keep the order. Holding the
    // object in doomed delays its destructor until m_Objects is whole again; object and t are dead
    // after that.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    *it = std::move(m_Objects.back());
    m_Objects.pop_back();
  }
}

}  // namespace Engine
