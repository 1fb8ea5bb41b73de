#pragma once
// A pool of copies of one object template, built ahead of play (all at once, or a few per
// frame) as inactive children of the pool. Taking hands out the oldest available copy and
// activates it; returning deactivates it and queues it again. Components on pooled objects
// use OnEnable / OnDisable as their "taken" / "returned" hooks.
//
// An empty pool grows at run time, by one copy (Add) or by the initial count (Double), and
// warns each time: growth during play is the exception the pool exists to avoid. Two choices
// of ours where the pool's contract leaves it open:
//   - a Double pool with an initial count of 0 grows by one copy, so a take always gets one;
//   - returning a copy that is already available is refused with a warning, so two takers
//     never share one object.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/module/audio/RingQueue.h"
#include "game/module/pooling/ExtensionMethod.h"

namespace Vorlaine::Module::Pooling {

class ObjectPool : public Engine::Component {
 public:
  using Queue = Audio::RingQueue<Engine::Ref<Engine::GameObject>>;

  static constexpr const char* RUNTIME_GROWTH_WARNING =
      "Instanciating at runtime, you might want to increase initial count";

  ObjectPool() = default;
  ObjectPool(Engine::ObjectTemplate pooledObject, int32_t initialCount,
             ExtensionMethod extensionMethod = ExtensionMethod::Add, int32_t progressiveInstantiationPerFrame = 0,
             bool autoInit = true);

  // Editor settings. Set them before the component wakes (constructor, template builder or
  // an inactive object), or call SetPoolData. Either way each copy is built once: a pool
  // whose data is set while it is inactive fills when it is enabled.
  Engine::ObjectTemplate m_PooledObject;
  int32_t m_InitialCount = 0;
  ExtensionMethod m_ExtensionMethod = ExtensionMethod::Add;
  // 0: build every initial copy at once; N: one copy in the first frame, then |N| a frame.
  int32_t m_ProgressiveInstantiationPerFrame = 0;
  bool m_AutoInit = true;

  // Raised for every copy built, already inactive and queued.
  Engine::Event<Engine::GameObject&> OnObjectAdded;

  // Available copies, oldest first.
  const Queue& Pool() const { return m_Pool; }
  int AvailableCount() const { return static_cast<int>(m_Pool.Count()); }
  int BusyCount() const { return static_cast<int>(m_TakenObjects.size()); }
  int InitialCount() const { return m_InitialCount; }

  void Awake() override;
  void OnEnable() override;

  void Initialize();
  // The oldest available copy, activated; null only when the pool has nothing to build from.
  Engine::GameObject* PoolTake();
  void PoolReturn(Engine::GameObject& o);
  // Returns every taken copy, the most recently taken first.
  void Clear();
  // Clear, then destroys every copy: the pool is empty.
  void HardClear();
  void SetPoolData(Engine::ObjectTemplate pooledObject, int32_t initialCount, ExtensionMethod extensionMethod);

 private:
  void StartPopulating();
  Engine::Routine PopulatePool();
  bool IsPopulating() const;
  void AddToPool();
  bool IsAvailable(const Engine::GameObject& o) const;

  Queue m_Pool;
  std::vector<Engine::Ref<Engine::GameObject>> m_TakenObjects;  // in the order taken
  Engine::Coroutine m_Populating;
  int32_t m_UnbuiltCopies = 0;  // of the initial fill
  bool m_Initialized = false;
};

}  // namespace Vorlaine::Module::Pooling
