/*
 * Keeps a row of bars, the index of the highest lit one and a saved volume in step. OnEnable
 * derives the index from the saved value; the toggles and SetAudio move it, recolour the bars
 * through Paint and Flash, then store the new volume through Save. The subclasses differ only in
 * which field of the save record SavedVolume points to.
 */
#include "game/shooter/ui/VolumeSettingArea.h"

#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Shooter {
namespace {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

// Volume carried by one bar, so bar i stands for (i + 1) * STEP.
constexpr int32_t STEP = 10;

bool PointerHeld() {
  const Engine::InputSystem* input = Engine::InputSystem::Current();
  return input && (input->GetMouse().LeftButton().IsPressed() || input->GetTouchscreen().ActiveCount() > 0);
}

void ApplyVolumes() {
  if (AudioManager::Instance) AudioManager::Instance->UpdateVolume();
}

}  // namespace

int32_t* EffectVolumeSettingArea::SavedVolume() const {
  return Core::DataManager::Instance ? &Core::DataManager::Instance->m_Data.EffectVolume : nullptr;
}

int32_t* MusicVolumeSettingArea::SavedVolume() const {
  return Core::DataManager::Instance ? &Core::DataManager::Instance->m_Data.MusicVolume : nullptr;
}

// The record is written before the audio manager is told to update; without a data manager the
// update still runs.
void VolumeSettingArea::Save(int32_t volume) {
  if (int32_t* saved = SavedVolume()) *saved = volume;
  ApplyVolumes();
}

void VolumeSettingArea::Paint(size_t bar, const Engine::Color& color) {
  if (bar >= m_VolumeBars.size()) return;
  if (Engine::UI::Image* image = m_VolumeBars[bar].Get()) {
    // Ends a flash still running on this bar, which would otherwise go on changing the colour set
    // below.
    Engine::DOKill(*image);
    image->SetColor(color);
  }
}

void VolumeSettingArea::Flash(size_t bar, const Engine::Color& color) {
  Paint(bar, Engine::Color::white);
  if (bar < m_VolumeBars.size())
    if (Engine::UI::Image* image = m_VolumeBars[bar].Get()) Engine::DOColor(*image, color, BAR_FLASH);
}

void VolumeSettingArea::OnEnable() {
  const int32_t* saved = SavedVolume();
  // For the loop this is a count of lit bars: 70 gives 7, so bars 0 to 6 light. The decrement
  // afterwards turns it into the highest lit index, 6, or -1 when nothing is saved.
  m_Index = saved ? *saved / STEP : 0;
  for (size_t i = 0; i < m_VolumeBars.size(); ++i)
    Paint(i, static_cast<int32_t>(i) < m_Index ? m_EnableColor : m_DisableColor);
  m_Index -= 1;
}

void VolumeSettingArea::ToggleLeft() {
  if (m_Index < 0) return;
  AudioManager::Play(AudioEvents::UI_Select);
  Flash(static_cast<size_t>(m_Index), m_DisableColor);
  // The bar at m_Index goes dark, so the volume is what the bars below it make: from index 6, 60
  // is saved and the index drops to 5.
  Save(m_Index * STEP);
  m_Index -= 1;
}

void VolumeSettingArea::ToggleRight() {
  if (m_Index >= static_cast<int32_t>(m_VolumeBars.size()) - 1) return;
  AudioManager::Play(AudioEvents::UI_Select);
  m_Index += 1;
  Flash(static_cast<size_t>(m_Index), m_EnableColor);
  // The index has already moved up: from 6 to 7, which saves 80.
  Save(m_Index * STEP + STEP);
}

void VolumeSettingArea::SetAudio(int32_t level) {
  if (!PointerHeld() || level == m_Index) return;
  AudioManager::Play(AudioEvents::UI_Select);
  m_Index = level;
  for (size_t i = 0; i < m_VolumeBars.size(); ++i) {
    const auto bar = static_cast<int32_t>(i);
    if (bar < m_Index) Paint(i, m_EnableColor);
    else if (bar > m_Index) Paint(i, m_DisableColor);
  }
  // The chosen bar was left out of the loop and gets the flash instead. Level -1 has no such bar
  // and saves 0.
  if (m_Index >= 0) Flash(static_cast<size_t>(m_Index), m_EnableColor);
  Save(m_Index * STEP + STEP);
}

}  // namespace Vorlaine::Shooter
