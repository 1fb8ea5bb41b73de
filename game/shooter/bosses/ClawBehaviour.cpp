/*
 * Shows a warning and then strikes. Start fades the sprites in and schedules Initialize, which
 * sets m_Init and books the object's destruction; Update leaves the claw still until that flag is
 * set.
 */
#include "game/shooter/bosses/ClawBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

void ClawBehaviour::Start() {
  AudioManager::Play(AudioEvents::Claws_Appear);
  const Engine::Color enemy = DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
  for (const auto& ref : m_Sprites) {
    Engine::SpriteRenderer* sprite = ref.Get();
    if (!sprite) continue;
    sprite->SetColor(Engine::Color::white.WithAlpha(0));
    Engine::DOFade(*sprite, 1, FADE_IN);
    // The delay equals the length of the fade, so the colour change follows it: fade from 0 to 0.4
    // s, colour from 0.4 to 0.8 s, strike at 1.5 s.
    Engine::DOColor(*sprite, enemy, FADE_IN).SetDelay(FADE_IN);
  }
  Invoke("Initialize", STRIKE_DELAY, [this] { Initialize(); });
}

void ClawBehaviour::Initialize() {
  m_Init = true;
  AudioManager::Play(AudioEvents::Claw_Attack);
  GetScene().Destroy(GetGameObject(), LIFETIME_AFTER_STRIKE);
}

void ClawBehaviour::Update() {
  if (!m_Init) return;
  Engine::Transform& t = GetTransform();
  // At the default speed of 20 the claw covers about 60 units in its last 3 s.
  t.SetPosition(t.Position() - t.Up() * Engine::Time::DeltaTime() * m_Speed);
}

}  // namespace Vorlaine::Shooter
