#include "game/shooter/enemies/ElectricDiscBehaviour.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Vorlaine::Shooter {

void ElectricDiscBehaviour::Show() {
  // A disc without frames keeps whatever it shows; an editor index past the frames wraps.
  if (m_Sprites.empty()) return;
  m_Index %= static_cast<int>(m_Sprites.size());
  if (m_Index < 0) m_Index += static_cast<int>(m_Sprites.size());
  if (Engine::SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(m_Sprites[static_cast<size_t>(m_Index)]);
}

void ElectricDiscBehaviour::Start() { Show(); }

void ElectricDiscBehaviour::Update() {
  m_Counter += Engine::Time::DeltaTime();
  if (m_Counter < m_AnimationSpeed) return;
  m_Counter = 0;
  if (m_Sprites.empty()) return;
  m_Index = (m_Index + 1) % static_cast<int>(m_Sprites.size());
  Show();
}

}  // namespace Vorlaine::Shooter
