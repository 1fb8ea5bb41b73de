#pragma once
// One tween of the pool, as the manager and the tween builders see it. Game code holds a
// Tween handle instead. A slot is reused for later tweens: its vectors keep their capacity,
// so a steady game stops allocating once every slot has seen its largest tween.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {

using TweenGetter = Callback<glm::vec4(), 48>;
using TweenSetter = Callback<void(const glm::vec4&), 48>;

// What a tween writes to.
enum class TweenProperty : uint8_t {
  None,           // sequences and callback items
  Value,          // through a getter and a setter
  Position,       // world position of a Transform target
  LocalPosition,
  LocalScale,
  Euler,          // world Euler angles, degrees
  LocalEuler,
};

// How the value moves from start to end.
enum class TweenMotion : uint8_t {
  To,         // start -> end, eased
  Waypoints,  // through `points` (offsets from the start), each segment eased: punch, shake
  Path,       // along `points` at constant speed, eased as a whole
  Sequence,   // drives its `items`
};

enum class RotateMode : uint8_t {
  Fast,           // the shortest way on each axis
  FastBeyond360,  // exactly the Euler difference: 720 degrees spins twice
};

enum class PathType : uint8_t { Linear, CatmullRom };

// Optional facing along a path, in the XY plane.
enum class PathOrientation : uint8_t { None, Right, Up };

struct SequenceItem {
  uint32_t index;
  uint32_t generation;
  float at;   // start on the sequence's timeline
  bool done;  // finished in the current loop
};

struct TweenSlot {
  static constexpr uint32_t NO_PARENT = 0xffffffffu;

  // Identity. `generation` changes when the tween ends, so old handles read inactive.
  uint32_t generation = 1;
  bool inUse = false;
  bool dead = false;
  uint64_t createdPass = 0;
  uint32_t parent = NO_PARENT;

  Ref<Object> target;
  bool hasTarget = false;

  // Settings.
  TweenProperty property = TweenProperty::None;
  TweenMotion motion = TweenMotion::To;
  uint8_t mask = 0;        // components written; the others are left as they are
  uint8_t components = 0;  // components of a Value tween (1 to 4)
  RotateMode rotateMode = RotateMode::Fast;
  PathType pathType = PathType::Linear;
  PathOrientation orientation = PathOrientation::None;
  int resolution = 10;
  Ease ease = Ease::OutQuad;
  float overshoot = 0, amplitude = 0, period = 0;
  bool useCurve = false;
  AnimationCurve curve;
  float delay = 0;
  float duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool relative = false;
  bool snapping = false;
  bool paused = false;

  // Progress.
  float delayElapsed = 0;
  float elapsed = 0;  // within the current loop
  int completedLoops = 0;
  bool delayDone = false;
  bool startupDone = false;
  bool playedOnce = false;
  bool complete = false;

  // Values: start and end are read or built when the tween starts (after its delay).
  glm::vec4 start{0}, end{0}, change{0};
  glm::quat startRotation{1, 0, 0, 0};
  std::vector<glm::vec3> points;
  std::vector<float> marks;  // Waypoints: end time of each segment; Path: cumulative length

  // Sequences.
  std::vector<SequenceItem> items;
  float sequenceTime = 0;
  float lastInsert = 0;

  TweenGetter getter;
  TweenSetter setter;
  TweenCallback onStart, onUpdate, onComplete;
};

}  // namespace Engine
