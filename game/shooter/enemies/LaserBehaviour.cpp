/*
 * Takes a fence from its entrance to its lethal state. Start slides the emitter visuals out, and
 * the end of the second slide shows the beam; a delayed call sets m_Ready, which switches Update
 * to full speed and to redrawing the flickering lines. Meanwhile Update adds up m_Counter until
 * Activate enables the collider and sets m_Active. The two flags are independent, so a fence can
 * be active before it is ready, or the other way round.
 */
#include "game/shooter/enemies/LaserBehaviour.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

namespace LaserParts {

void Colour(Engine::Transform* emitter, const Engine::Color& color) {
  if (!emitter) return;
  if (auto* sprite = emitter->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>()) sprite->SetColor(color);
}

glm::vec3 LocalPosition(const Engine::Ref<Engine::Transform>& t) { return t ? t->LocalPosition() : glm::vec3(0); }

void Show(const Engine::Ref<Engine::LineRenderer>& line, bool shown) {
  if (Engine::LineRenderer* l = line.Get()) l->SetEnabled(shown);
}

float Jitter(float reach) { return Engine::Random::Range(-reach, reach); }

}  // namespace LaserParts

glm::vec3 LaserBehaviour::MovementAxis() const {
  return m_Direction == LaserDirection::HORIZONTAL ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
}

glm::vec3 LaserBehaviour::BeamAxis() const {
  return m_Direction == LaserDirection::HORIZONTAL ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
}

void LaserBehaviour::Start() {
  const DAManager* palette = DAManager::Instance;
  if (palette) m_StartGradient = palette->LaserStartGradient;
  LaserParts::Show(m_LineRenderer, false);

  const Engine::Color enemyColor = palette ? palette->SecondColor : Engine::Color::white;
  LaserParts::Colour(m_VisualBorn_1.Get(), enemyColor);
  LaserParts::Colour(m_VisualBorn_2.Get(), enemyColor);
  if (Engine::Transform* emitter = m_VisualBorn_1.Get())
    Engine::DOLocalMove(*emitter, LaserParts::LocalPosition(m_Born_1), EMITTER_SLIDE).SetEase(Engine::Ease::OutBack);
  // Both slides take the same time, so one callback is enough. With no second visual there is no
  // callback and the beam stays hidden: Activate changes its gradient but does not enable it.
  if (Engine::Transform* emitter = m_VisualBorn_2.Get())
    Engine::DOLocalMove(*emitter, LaserParts::LocalPosition(m_Born_2), EMITTER_SLIDE)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] { ActivateFeedbackAppear(); });

  // Off until Activate, so the beam can be seen for a while before this collider can touch
  // anything.
  if (Engine::Collider2D* collider = m_ColliderLaser.Get()) collider->SetEnabled(false);
  if (Engine::LineRenderer* beam = m_LineRenderer.Get()) {
    beam->SetColorGradient(m_StartGradient);
    const std::array<glm::vec3, 2> ends = {LaserParts::LocalPosition(m_Born_1), LaserParts::LocalPosition(m_Born_2)};
    beam->SetPositions(ends);
  }

  LaserParts::Show(m_LineRendererFX_1, false);
  LaserParts::Show(m_LineRendererFX_2, false);
  if (palette) {
    if (Engine::LineRenderer* l = m_LineRendererFX_1.Get()) l->SetColorGradient(palette->LaserGradient_1);
    if (Engine::LineRenderer* l = m_LineRendererFX_2.Get()) l->SetColorGradient(palette->LaserGradient_2);
  }

  if (m_Born_1 && m_Born_2) {
    // World distance in the xy plane, measured once, by which DrawLightning spaces its inner
    // points. If either end is missing it stays 0 and those points gather round the first end.
    const glm::vec3 a = m_Born_1->Position(), b = m_Born_2->Position();
    m_DistanceBetweenBorn = glm::distance(glm::vec2(a), glm::vec2(b));
  }
  // The speed modifier is not applied to this delay, unlike the warm-up: at a modifier of 0.5 a
  // warm-up of 3 takes 6 s, but the fence is ready after 3.
  Invoke("CanMove", CAN_MOVE_DELAY, [this] { m_Ready = true; });
}

void LaserBehaviour::ActivateFeedbackAppear() {
  Engine::LineRenderer* beam = m_LineRenderer.Get();
  if (!beam) return;
  beam->SetEnabled(true);
  Engine::Tweens::To(*beam, [beam] { return beam->StartWidth(); }, [beam](float w) { beam->SetStartWidth(w); },
                     BEAM_WIDTH, BEAM_GROWTH);
  Engine::Tweens::To(*beam, [beam] { return beam->EndWidth(); }, [beam](float w) { beam->SetEndWidth(w); }, BEAM_WIDTH,
                     BEAM_GROWTH);
}

void LaserBehaviour::Move(float speed) {
  Engine::Transform& t = GetTransform();
  t.SetPosition(t.Position() + MovementAxis() * Engine::Time::DeltaTime() * speed * EnemyBehaviour::EnemySpeed());
}

// Puts the inner points at a quarter and three quarters of the beam. For a horizontal fence with
// local ends at y -4 and 4, d is 8 and the points lie at y -4, -2, 2 and 4, each with a random x
// offset. The steps go from the first end along +BeamAxis, so m_Born_1 has to be the lower or left
// end.
void LaserBehaviour::DrawLightning(Engine::LineRenderer& line) {
  const glm::vec3 m = MovementAxis(), b = BeamAxis();
  const glm::vec3 end1 = LaserParts::LocalPosition(m_Born_1), end2 = LaserParts::LocalPosition(m_Born_2);
  const float d = m_DistanceBetweenBorn;
  const std::array<glm::vec3, LIGHTNING_POINTS> points = {
      end1 + m * LaserParts::Jitter(LIGHTNING_END_JITTER),
      end1 + b * d * 0.25f + m * LaserParts::Jitter(LIGHTNING_JITTER),
      end1 + b * d * 0.75f + m * LaserParts::Jitter(LIGHTNING_JITTER),
      end2 + m * LaserParts::Jitter(LIGHTNING_END_JITTER),
  };
  line.SetPositions(points);
}

void LaserBehaviour::Redraw() {
  const glm::vec3 m = MovementAxis();
  if (Engine::LineRenderer* beam = m_LineRenderer.Get()) {
    const glm::vec3 a = LaserParts::LocalPosition(m_Born_1) + m * LaserParts::Jitter(BEAM_JITTER);
    const glm::vec3 b = LaserParts::LocalPosition(m_Born_2) + m * LaserParts::Jitter(BEAM_JITTER);
    const std::array<glm::vec3, 2> ends = {a, b};
    beam->SetPositions(ends);
  }
  if (Engine::LineRenderer* l = m_LineRendererFX_1.Get()) DrawLightning(*l);
  if (Engine::LineRenderer* l = m_LineRendererFX_2.Get()) DrawLightning(*l);
}

void LaserBehaviour::Activate() {
  if (Engine::Collider2D* collider = m_ColliderLaser.Get()) collider->SetEnabled(true);
  m_Active = true;
  if (Engine::LineRenderer* beam = m_LineRenderer.Get()) beam->SetColorGradient(m_ActiveGradient);
  for (const auto& line : {m_LineRendererFX_1, m_LineRendererFX_2})
    if (Engine::LineRenderer* l = line.Get()) {
      l->SetEnabled(true);
      // Redraw leaves the lines alone until m_Ready is set, so a warm-up that ends sooner needs
      // its first points from here.
      DrawLightning(*l);
    }
}

void LaserBehaviour::Update() {
  // Until m_Ready is set only the sign of m_Speed counts: -4 creeps at -1, and 0 stands still.
  if (m_Ready) Move(m_Speed);
  else Move(m_Speed > 0 ? 1.0f : (m_Speed < 0 ? -1.0f : 0.0f));
  if (m_Ready) Redraw();
  if (m_Active) return;
  m_Counter += Engine::Time::DeltaTime() * EnemyBehaviour::EnemySpeed();
  // A warm-up of 0 activates the fence in its first Update.
  if (m_WaitingTimeBeforeActivate <= m_Counter) Activate();
}

}  // namespace Vorlaine::Shooter
