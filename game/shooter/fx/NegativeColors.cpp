#include "game/shooter/fx/NegativeColors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ShaderLibrary.h"

namespace Vorlaine::Shooter {

NegativeColors::NegativeColors() = default;

NegativeColors::~NegativeColors() {
  // The camera must not keep a pass that points into this component.
  if (Engine::Camera* camera = m_Camera.Get(); camera && m_negativeMaterial) camera->RemoveImagePass(*m_negativeMaterial);
}

void NegativeColors::Start() {
  m_Camera = GetGameObject().GetComponent<Engine::Camera>();
  Engine::Shader* shader = m_NegativeShader;
  if (!shader) shader = Engine::ShaderLibrary::Find(DEFAULT_SHADER_NAME);
  // Compiling needs the GPU; with no device there is no image to invert either.
  if (!m_Camera || !shader || !Engine::GraphicsDevice::Current() || !shader->IsSupported()) {
    Engine::Log::Warning("NegativeColors", "the inversion shader \"{}\" cannot run here{}; the image stays normal",
                         shader ? shader->Name() : DEFAULT_SHADER_NAME, m_Camera ? "" : " (no camera on this object)");
    SetEnabled(false);
    return;
  }
  m_negativeMaterial.emplace(shader);
  m_negativeMaterial->invertsColors = true;
  if (IsActiveAndEnabled()) m_Camera->AddImagePass(*m_negativeMaterial);
}

void NegativeColors::OnEnable() {
  // Before Start there is no pass yet; without one the image is copied unchanged.
  if (Engine::Camera* camera = m_Camera.Get(); camera && m_negativeMaterial) camera->AddImagePass(*m_negativeMaterial);
}

void NegativeColors::OnDisable() {
  if (Engine::Camera* camera = m_Camera.Get(); camera && m_negativeMaterial) camera->RemoveImagePass(*m_negativeMaterial);
}

bool NegativeColors::IsInverting() const {
  const Engine::Camera* camera = m_Camera.Get();
  if (!camera || !m_negativeMaterial || !IsActiveAndEnabled()) return false;
  for (int i = 0; i < camera->ImagePassCount(); ++i)
    if (&camera->GetImagePass(i) == &*m_negativeMaterial) return true;
  return false;
}

}  // namespace Vorlaine::Shooter
