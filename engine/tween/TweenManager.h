#pragma once
// Plays every tween of a scene in the frame's tween phase: game-time tweens by the scaled
// frame time, real-time ones (SetUpdate(true)) by the unscaled one. Tweens come from a pool
// of slots in fixed chunks that grows only when every slot is busy, and their callbacks are
// stored in place, so steady play creates and ends tweens without touching the heap.
// A slot freed by a finished or killed tween is recycled after the tween phase, so
// callbacks may kill anything, themselves included.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace Engine {

class TweenManager final : public SceneSystem, public Object {
 public:
  static constexpr size_t CHUNK_SIZE = 256;
  static constexpr size_t INITIAL_CAPACITY = 1024;
  // Waypoints kept ready in every slot: a 0.3 s shake at 100 a second needs 30.
  static constexpr size_t RESERVED_POINTS = 32;
  static constexpr size_t RESERVED_ITEMS = 8;

  TweenManager();
  ~TweenManager() override;

  // The manager of the active scene, added to it on first use.
  static TweenManager& Current();
  // The manager of the active scene if it has one.
  static TweenManager* Find();

  void OnTweens() override;

  // Kills every tween whose target is `target` (not those placed in sequences); with
  // `complete`, each jumps to its end and calls OnComplete first. Returns how many.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object& target) const;

  // Live tweens, sequences and their items included.
  size_t ActiveCount() const;
  size_t Capacity() const { return m_Chunks.size() * CHUNK_SIZE; }

  // For the tween builders: a fresh slot with default settings, and its handle.
  TweenSlot& Create(Object* target, float duration, Tween& handle);
  TweenSlot* Resolve(uint32_t index, uint32_t generation);

 private:
  friend class Tween;
  friend class Sequence;

  TweenSlot& At(uint32_t index) { return m_Chunks[index / CHUNK_SIZE][index % CHUNK_SIZE]; }
  void Grow(bool report);

  void Advance(uint32_t index, float dt);
  // Reads the start values and calls OnStart, once; false if OnStart ended the tween.
  bool Begin(TweenSlot& t);
  void Startup(TweenSlot& t);
  void ApplyAt(TweenSlot& t, float time, bool finished);
  void DriveSequence(uint32_t index, float time);
  void Rewind(TweenSlot& t);
  void KillSlot(uint32_t index, bool complete);
  void MarkDead(TweenSlot& t);
  void Release(TweenSlot& t, uint32_t index);
  void Invoke(TweenCallback& fn, const char* what);
  bool AddToSequence(uint32_t sequence, Tween child, float at);

  std::vector<std::unique_ptr<TweenSlot[]>> m_Chunks;
  std::vector<uint32_t> m_Free;
  std::vector<uint32_t> m_Active;  // top-level tweens in creation order
  uint64_t m_Pass = 1;
  bool m_Updating = false;

  static inline TweenManager* s_Current = nullptr;
  static inline Scene* s_CurrentScene = nullptr;
};

}  // namespace Engine
