#include "game/module/pooling/ObjectPool.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Vorlaine::Module::Pooling {

using Engine::GameObject;
using Engine::Ref;

ObjectPool::ObjectPool(Engine::ObjectTemplate pooledObject, int32_t initialCount, ExtensionMethod extensionMethod,
                       int32_t progressiveInstantiationPerFrame, bool autoInit)
    : m_PooledObject(std::move(pooledObject)),
      m_InitialCount(initialCount),
      m_ExtensionMethod(extensionMethod),
      m_ProgressiveInstantiationPerFrame(progressiveInstantiationPerFrame),
      m_AutoInit(autoInit) {}

void ObjectPool::Awake() {
  // Data given before the pool woke (SetPoolData on an inactive holder) initialised it.
  if (m_AutoInit && !m_Initialized) Initialize();
}

void ObjectPool::OnEnable() {
  // A fill that waited for the pool to wake, or stopped when its holder was switched off.
  if (m_UnbuiltCopies > 0 && !IsPopulating()) m_Populating = StartCoroutine(PopulatePool());
}

bool ObjectPool::IsPopulating() const { return m_Populating && GetScene().Routines().IsRunning(m_Populating.id); }

void ObjectPool::Initialize() {
  // A second initialisation would strand the first set of copies.
  if (m_Initialized) HardClear();
  m_Initialized = true;
  m_Pool = Queue(static_cast<size_t>(std::max(m_InitialCount, 1)));
  m_TakenObjects.clear();
  m_TakenObjects.reserve(static_cast<size_t>(std::max(m_InitialCount, 0)));
  StartPopulating();
}

void ObjectPool::StartPopulating() {
  if (IsPopulating()) StopCoroutine(m_Populating);
  m_UnbuiltCopies = 0;
  if (!m_PooledObject) {
    Engine::Log::Error("ObjectPool", "'{}' has no object to pool; it stays empty", GetGameObject().Name());
    return;
  }
  m_UnbuiltCopies = std::max(m_InitialCount, 0);
  if (m_ProgressiveInstantiationPerFrame == 0) {
    for (; m_UnbuiltCopies > 0; --m_UnbuiltCopies) AddToPool();
    return;
  }
  // Routines run on active objects only: an inactive pool starts filling when it is enabled.
  if (IsActiveAndEnabled()) m_Populating = StartCoroutine(PopulatePool());
}

Engine::Routine ObjectPool::PopulatePool() {
  const int32_t perFrame = m_ProgressiveInstantiationPerFrame;
  // One copy the first frame, then |perFrame| a frame: 12 copies at 5 a frame go 1, 5, 5, 1.
  // A fill resumed after its holder was switched off goes on with the copy it had reached.
  while (m_UnbuiltCopies > 0) {
    const int32_t i = m_InitialCount - m_UnbuiltCopies--;
    AddToPool();
    if (i % perFrame == 0) co_await Engine::NextFrame();
  }
  m_Populating = {};
}

void ObjectPool::AddToPool() {
  Engine::Transform& self = GetTransform();
  GameObject& copy = GetScene().Instantiate(m_PooledObject, self.Position(), self.Rotation(), &self);
  copy.SetActive(false);
  m_Pool.Enqueue(Ref<GameObject>(copy));
  OnObjectAdded.Raise(copy);
}

GameObject* ObjectPool::PoolTake() {
  // A copy destroyed behind the pool's back cannot be handed out.
  while (!m_Pool.Empty() && !m_Pool.Peek()) {
    m_Pool.Dequeue();
    Engine::Log::Warning("ObjectPool", "'{}' lost a copy that was destroyed while available", GetGameObject().Name());
  }
  if (m_Pool.Empty()) {
    if (!m_PooledObject) {
      Engine::Log::Error("ObjectPool", "'{}' has no object to pool; nothing to take", GetGameObject().Name());
      return nullptr;
    }
    Engine::Log::Warning("ObjectPool", RUNTIME_GROWTH_WARNING);
    const int32_t grow = m_ExtensionMethod == ExtensionMethod::Double ? std::max(m_InitialCount, 1) : 1;
    for (int32_t i = 0; i < grow; ++i) AddToPool();
  }
  GameObject* o = m_Pool.Dequeue().Get();
  // Listed before it wakes, so a copy that returns itself from OnEnable ends up available.
  m_TakenObjects.push_back(Ref<GameObject>(o));
  o->SetActive(true);
  return o;
}

bool ObjectPool::IsAvailable(const GameObject& o) const {
  for (size_t i = 0; i < m_Pool.Count(); ++i)
    if (m_Pool.At(i).Get() == &o) return true;
  return false;
}

void ObjectPool::PoolReturn(GameObject& o) {
  auto taken = std::find_if(m_TakenObjects.begin(), m_TakenObjects.end(),
                            [&](const Ref<GameObject>& r) { return r.Get() == &o; });
  if (taken != m_TakenObjects.end()) {
    m_TakenObjects.erase(taken);
  } else if (IsAvailable(o)) {
    Engine::Log::Warning("ObjectPool", "'{}' was returned to '{}' twice; the second return is ignored", o.Name(),
                         GetGameObject().Name());
    return;
  }
  const size_t before = m_Pool.Count();
  o.SetActive(false);
  // A disable callback may have returned it already.
  if (m_Pool.Count() != before && IsAvailable(o)) return;
  m_Pool.Enqueue(Ref<GameObject>(o));
}

void ObjectPool::Clear() {
  // Bounded, in case a return makes something else take a copy.
  for (size_t n = m_TakenObjects.size(); n > 0 && !m_TakenObjects.empty(); --n) {
    if (GameObject* o = m_TakenObjects.back().Get()) PoolReturn(*o);
    else m_TakenObjects.pop_back();
  }
}

void ObjectPool::HardClear() {
  if (IsPopulating()) StopCoroutine(m_Populating);
  m_UnbuiltCopies = 0;
  Clear();
  while (!m_Pool.Empty())
    if (GameObject* o = m_Pool.Dequeue().Get()) GetScene().Destroy(*o);
}

void ObjectPool::SetPoolData(Engine::ObjectTemplate pooledObject, int32_t initialCount, ExtensionMethod extensionMethod) {
  m_PooledObject = std::move(pooledObject);
  m_InitialCount = initialCount;
  m_ExtensionMethod = extensionMethod;
  HardClear();
  m_Initialized = true;
  StartPopulating();
}

}  // namespace Vorlaine::Module::Pooling
