/*
 * Runs a timed sequence in which each stage schedules the next: Start hides the visual and waits,
 * StartAsteroid grows the band, and the end of that tween calls Launch. Launch sets m_Launch,
 * which lets Update move the asteroids, and queues the collapse that destroys the object. With the
 * default timings the launch comes 2 + 2 + 2 = 6 s after Start.
 */
#include "game/shooter/enemies/Asteroids.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;

namespace AsteroidsParts {

Engine::Color EnemyColor() { return DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white; }

}  // namespace AsteroidsParts

void Asteroids::Start() {
  m_DefaultColor = AsteroidsParts::EnemyColor().WithAlpha(BAND_ALPHA);
  for (const auto& end : {m_LeftBornRenderer, m_RightBornRenderer})
    if (Engine::SpriteRenderer* r = end.Get()) r->SetColor(m_DefaultColor);
  GetTransform().SetParent(nullptr);
  if (Engine::GameObject* visual = m_Visual.Get()) visual->SetActive(false);
  Invoke("StartAsteroid", m_WaitingTimeBeforeStart, [this] { StartAsteroid(); });
}

void Asteroids::StartAsteroid() {
  if (Engine::GameObject* visual = m_Visual.Get()) visual->SetActive(true);
  GetTransform().SetLocalScale(glm::vec3(1));
  Engine::SpriteRenderer* band = m_SpriteRender.Get();
  // The launch hangs on the band's growth tween, so without a band the sequence ends here.
  if (!band) return;
  band->SetColor(m_DefaultColor);
  Engine::Transform& bandTransform = band->GetTransform();
  const glm::vec3 scale = bandTransform.LocalScale();
  bandTransform.SetLocalScale({scale.x, 0, scale.z});
  Engine::DOScaleY(bandTransform, m_ScaleToReach, m_LoadingDuration)
      .SetEase(Engine::Ease::Linear)
      .SetDelay(m_LoadingDelay)
      .OnComplete([this] { Launch(); });
}

void Asteroids::Launch() {
  m_Launch = true;
  AudioManager::Play(Shooter2D::AudioEvents::Asteroids, false, Engine::Random::Range(0.9f, 1.1f));
  const Engine::Color enemyColor = AsteroidsParts::EnemyColor();
  // Only even indices (0, 2, 4 and so on) take the enemy colour; the others keep their own.
  for (size_t i = 0; i < m_Asteroids.size(); i += 2)
    if (Engine::GameObject* asteroid = m_Asteroids[i].Get())
      if (auto* sprite = asteroid->GetComponentInChildren<Engine::SpriteRenderer>()) sprite->SetColor(enemyColor);
  if (Engine::SpriteRenderer* band = m_SpriteRender.Get()) {
    Engine::DOColor(*band, Engine::Color::white, FLASH_DURATION);
    Engine::DOColor(*band, m_DefaultColor, FLASH_DURATION).SetDelay(FLASH_DURATION);
  }
  // Flattens the whole object, not just the band. m_Launch stays set, so the asteroids keep moving
  // meanwhile.
  Engine::DOScaleY(GetTransform(), 0, COLLAPSE_DURATION).SetDelay(COLLAPSE_DELAY).OnComplete([this] {
    GetScene().Destroy(GetGameObject());
  });
}

void Asteroids::Update() {
  if (!m_Launch) return;
  const float dt = Engine::Time::DeltaTime();
  // The shorter list sets the count: with 5 asteroids and 3 speeds, the last two stay still.
  for (size_t i = 0; i < m_Asteroids.size() && i < m_Speed.size(); ++i)
    if (Engine::GameObject* asteroid = m_Asteroids[i].Get()) {
      Engine::Transform& t = asteroid->GetTransform();
      // A positive speed moves the asteroid along its own local -x, so its rotation sets its
      // course.
      t.SetPosition(t.Position() - t.Right() * dt * m_Speed[i]);
    }
}

}  // namespace Vorlaine::Shooter
