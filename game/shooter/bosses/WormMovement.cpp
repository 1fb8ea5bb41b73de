/*
 * Drives the worm in passes. TeleportTo gathers the body at an entry point and arms a volley, then
 * the head moves to m_TargetPosition and OnStopMove is raised on arrival. Entry 0 of m_WormBody is
 * the head, and each later entry follows the marker trail of the one before it, so the order of
 * that list is the order of the body. Update grows the body first and then moves it, until
 * m_IsDead stops the movement.
 */
#include "game/shooter/bosses/WormMovement.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/bosses/Boss_Worm.h"
#include "game/shooter/bosses/MarkerManager.h"
#include "game/shooter/bosses/WormPartBehaviour.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace WormMoves {

MarkerManager* Markers(Engine::GameObject& segment) { return segment.GetComponent<MarkerManager>(); }

void ClearMarkers(Engine::GameObject& segment) {
  if (MarkerManager* markers = Markers(segment)) markers->ClearMarkerList();
}

// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, so abs picks the shorter way round; min
  // keeps rounding from pushing acos out of its domain.
  const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
  if (dot > WormMovement::SAME_ROTATION_DOT) return to;
  const float angle = glm::degrees(2 * std::acos(dot));
  // Slerp takes a fraction of the way: 90 degrees apart with 3 allowed gives 1/30.
  return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}

// 1 - |((2t / T) mod 2) - 1|: from 0 up to 1 and back once a period.
float PingPong(float t, float period) {
  // With a period of 2: t = 0.5 gives 0.5, t = 1 gives 1, t = 1.5 gives 0.5 again.
  const float x = std::fmod(2 * t / period, 2.0f);
  return std::clamp(1 - std::abs(x - 1), 0.0f, 1.0f);
}

}  // namespace WormMoves

// Setting a target also starts the movement, and passing null stops it.
void WormMovement::SetTargetPosition(Engine::Transform* target) {
  m_TargetPosition = target;
  m_IsMoving = target != nullptr;
}

void WormMovement::Start() {
  m_Countup = m_DistanceBetweenParts;
  m_WormBody.reserve(m_BodyParts.size() + 1);
}

void WormMovement::Update() {
  if (!m_BodyParts.empty() && m_CanCreateBodyPart) CreateBodyPart();
  if (!m_IsDead) SnakeMovement();
}

void WormMovement::TeleportTo(Engine::Transform& point) {
  // The point's first child gives the segments their firing direction. Without one they get null,
  // and Shoot then fires nothing.
  Engine::Transform* direction = point.ChildCount() > 0 ? point.GetChild(0) : nullptr;
  for (const auto& ref : m_WormBody) {
    Engine::GameObject* segment = ref.Get();
    if (!segment) continue;
    segment->GetTransform().SetPosition(point.Position());
    // Old markers belong to the previous pass; kept, they would pull the body back across the
    // arena.
    WormMoves::ClearMarkers(*segment);
    if (auto* part = segment->GetComponent<WormPartBehaviour>()) part->SetDirectionToReach(direction);
  }
  m_CanShoot = true;
  const float y = GetTransform().Position().y;
  // Being hurt outweighs the entry side. Otherwise a height beyond 8 either way gives 1 s, and
  // anything else, 8 itself included, gives 2 s.
  if (m_Boss && m_Boss->IsHurt()) m_DelayBetweenShoot = HURT_VOLLEY_DELAY;
  else m_DelayBetweenShoot = (y > FAR_ENTRY_Y || y < -FAR_ENTRY_Y) ? FAR_VOLLEY_DELAY : SIDE_VOLLEY_DELAY;
  m_ShootCounter = 0;
  AudioManager::Play(AudioEvents::RoarPrediction);
  if (auto* warning = point.GetGameObject().GetComponentInChildren<Engine::ParticleSystem>()) warning->Play();
}

void WormMovement::MoveToTarget() {
  // The wait for the volley counts from the start of the movement, not from the teleport.
  m_ShootCounter = 0;
  m_IsMoving = true;
}

void WormMovement::DestroyEffect() { m_IsDead = true; }

// The first call only registers the head as entry 0. Later calls wait m_DistanceBetweenParts
// seconds and then add one segment at the oldest pose in the last one's trail, until m_BodyParts
// is empty and Update stops calling.
void WormMovement::CreateBodyPart() {
  if (m_WormBody.empty()) {
    if (Engine::GameObject* head = m_Head.Get()) {
      m_WormBody.push_back(*head);
      WormMoves::ClearMarkers(*head);
    }
    m_Countup = 0;
    return;
  }
  Engine::GameObject* last = m_WormBody.back().Get();
  if (!last) return;
  // Restarts the trail as the wait begins, so its oldest pose is about one interval old when the
  // segment appears, which sets the gap between them.
  if (m_Countup == 0) WormMoves::ClearMarkers(*last);
  m_Countup += Engine::Time::DeltaTime();
  if (m_Countup < m_DistanceBetweenParts) return;

  const MarkerManager* lastMarkers = WormMoves::Markers(*last);
  const Marker pose = lastMarkers ? lastMarkers->Oldest() : Marker{last->GetTransform().Position(), last->GetTransform().Rotation()};
  Engine::GameObject& segment = GetScene().Instantiate(m_BodyParts.front(), pose.position, pose.rotation, GetTransform().Parent());
  auto& markers = segment.AddComponent<MarkerManager>();
  const float n = static_cast<float>(m_WormBody.size());
  // n counts the head, so the first segment gets 1.2 and the second 1.0. The seventh would get 0,
  // so these constants allow six visible segments.
  segment.GetTransform().SetLocalScale(glm::vec3(FIRST_SEGMENT_SCALE - SEGMENT_SHRINK * n));
  if (auto* part = segment.GetComponent<WormPartBehaviour>())
    if (Boss_Worm* boss = m_Boss.Get()) part->JoinWorm(*boss);
  m_WormBody.push_back(segment);
  m_BodyParts.erase(m_BodyParts.begin());
  markers.ClearMarkerList();
  m_Countup = 0;
}

void WormMovement::SnakeMovement() {
  const float dt = Engine::Time::DeltaTime();
  Engine::GameObject* head = m_WormBody.empty() ? nullptr : m_WormBody.front().Get();
  Engine::Transform* target = m_TargetPosition.Get();
  if (head && target && m_IsMoving) {
    Engine::Transform& h = head->GetTransform();
    const glm::vec3 toTarget = target->Position() - h.Position();
    const float length = glm::length(toTarget);
    // dir has length 1, or 0 when the head is on the target, so the arrival test below passes only
    // in the second case. It relies on the snap further down to put the head exactly there.
    const glm::vec3 dir = length > MIN_DIRECTION_LENGTH ? toTarget / length : glm::vec3(0);
    // The head stands on its target: the pass is over, and this frame moves nothing else.
    if (glm::length(dir) < ARRIVAL_DISTANCE) {
      h.SetRotation(target->Rotation());
      // Cleared before the event, because a listener may start the next pass, and clearing it
      // afterwards would cancel that.
      m_IsMoving = false;
      OnStopMove.Raise();
      return;
    }
    TurnHead(h, dir);
    const float step = m_Speed * dt;
    // Snaps rather than overshoots: at speed 4 and dt = 0.02 the step is 0.08, so a head 0.05 away
    // lands on the target and arrival is reported on the next frame.
    h.SetPosition(length <= step ? target->Position() : h.Position() + dir * step);
    if (m_CanShoot) {
      m_ShootCounter += dt;
      if (m_ShootCounter >= m_DelayBetweenShoot) FireVolley();
    }
  }
  // Runs even when the head is not moving, so the segments can go on using up their trails.
  MoveBodyParts();
  m_CurrentOscillationTime += dt;
  // The wiggle has the same value at 0 and at a full period, so restarting the clock causes no
  // visible jump.
  if (m_CurrentOscillationTime > m_OscillationTime) m_CurrentOscillationTime = 0;
}

void WormMovement::TurnHead(Engine::Transform& head, const glm::vec3& dir) {
  const float p = WormMoves::PingPong(m_CurrentOscillationTime, m_OscillationTime);
  // Maps 0..1 to -30..+30 degrees with the default angle, 0.5 being straight ahead. The 90 added
  // below makes the head's local down axis point along the travel direction.
  const float offset = -m_OscillationAngle + 2 * m_OscillationAngle * p;
  const float facing = std::atan2(dir.y, dir.x) * RAD_TO_DEG + offset + 90;
  const glm::quat wanted = glm::angleAxis(glm::radians(facing), glm::vec3(0, 0, 1));
  head.SetRotation(WormMoves::RotateTowards(head.Rotation(), wanted, m_RotationSpeed * Engine::Time::DeltaTime()));
}

void WormMovement::FireVolley() {
  float delay = 0;
  // Written as i + 1 so an empty body does not wrap the unsigned size. The last segment never
  // fires, and the delay grows only for segments that do: 0, 0.1, 0.2 and so on.
  for (size_t i = 0; i + 1 < m_WormBody.size(); ++i) {
    Engine::GameObject* segment = m_WormBody[i].Get();
    if (!segment) continue;
    if (auto* part = segment->GetComponent<WormPartBehaviour>()) {
      part->Shoot(delay);
      delay += VOLLEY_STEP;
    }
  }
  m_ShootCounter = 0;
  // One volley per arming: nothing more fires until TeleportTo or SetCanShoot sets this again.
  m_CanShoot = false;
}

void WormMovement::MoveBodyParts() {
  for (size_t i = 1; i < m_WormBody.size(); ++i) {
    Engine::GameObject* segment = m_WormBody[i].Get();
    Engine::GameObject* previous = m_WormBody[i - 1].Get();
    if (!segment || !previous) continue;
    MarkerManager* trail = WormMoves::Markers(*previous);
    if (!trail) continue;
    const Marker pose = trail->Oldest();
    Engine::Transform& t = segment->GetTransform();
    // A new tween starts each frame although it lasts m_DistanceBetweenParts seconds, so the one
    // before must end or several would pull the segment at once.
    Engine::DOKill(t);
    Engine::DOMove(t, pose.position, m_DistanceBetweenParts).SetEase(Engine::Ease::Linear);
    // glm::eulerAngles returns radians, while the tween is given degrees.
    Engine::DORotate(t, glm::degrees(glm::eulerAngles(pose.rotation)), m_DistanceBetweenParts).SetEase(Engine::Ease::Linear);
    // Using up one pose per call moves the follower along the trail; without it the segment would
    // keep aiming at the same old pose.
    trail->RemoveOldest();
  }
}

}  // namespace Vorlaine::Shooter
