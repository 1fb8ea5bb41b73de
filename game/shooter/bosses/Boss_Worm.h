#pragma once
// The Worm: a segmented worm that crosses the arena in straight passes between entry points
// beyond its edges, announced by a warning and a roar. Its body fires pairs of bullets
// sideways during each pass; from 450 life every hit re-arms that volley, and from 300 the
// worm is hurt: diagonal passes, a longer volley delay and a ring of fifty bullets that
// opens every pass. Its body segments take the player's bullets for it.
//
// Entry and exit areas come in facing pairs (top and bottom, left and right, the two
// diagonals) of equal length, at least two points each: the first pass leaves through the
// second bottom point, flying as a pass from the second top point would.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"

namespace Vorlaine::Shooter {

class WormMovement;

class Boss_Worm : public BaseBossBehaviour {
 public:
  using Area = std::vector<Engine::Ref<Engine::Transform>>;

  static constexpr float FULL_SCALE = 1.4f;
  static constexpr float BODY_GROWTH_DELAY = 1;
  static constexpr float FIRST_PASS_DELAY = 2;
  static constexpr size_t FIRST_PASS_ENTRY = 1;
  static constexpr size_t MIN_AREA_POINTS = 2;
  static constexpr float NEXT_PASS_DELAY = 0.5f;
  static constexpr float RING_DELAY = 0.5f;
  static constexpr int RING_BULLETS = 50;
  static constexpr float RING_STEP = 7.2f;
  static constexpr int PHASE_3_LIFE = 300;
  static constexpr int PHASE_2_LIFE = 450;

  Engine::Ref<WormMovement> m_WormMovement;
  Area m_TopArea, m_DownArea, m_LeftArea, m_RightArea;
  Area m_TopDiagArea, m_DownDiagArea;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Sprite m_Hurt;
  Engine::Ref<Engine::ParticleSystem> m_PSHurt;
  bool m_IsHurt = false;
  Engine::Ref<Engine::Transform> m_CurrentTransformPlace;

  bool IsHurt() const { return m_IsHurt; }
  // What is wrong with areas of these point counts (top, down, left, right, top diagonal,
  // down diagonal), or nothing.
  static std::string AreasProblem(size_t top, size_t down, size_t left, size_t right, size_t topDiag, size_t downDiag);

  void Start() override;
  void ChangePhase() override;

  void _CallAction();
  void CallAction();
  void ChoosePathRandomly(int random);
  void ChoosePathDiagonal(int random);
  void MoveFromTo(const Area& from, const Area& to);
  void Shoot();
  void Disappear();
  void CanCreateBodyPart();
  void Hurt();

 private:
  bool m_AreasUsable = false;
};

}  // namespace Vorlaine::Shooter
