#pragma once
// A volume row: ten bars for 0 to 100 in steps of 10, the lit ones up to the current level.
// Every change goes into the save record and reaches the sounds that are playing at once.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/shooter/ui/BaseSettingArea.h"

namespace Vorlaine::Shooter {

class VolumeSettingArea : public BaseSettingArea {
 public:
  static constexpr float BAR_FLASH = 0.2f;

  std::vector<Engine::Ref<Engine::UI::Image>> m_VolumeBars;
  int32_t m_Index = -1;  // the highest lit bar, -1 when none is
  Engine::Color m_EnableColor = Engine::Color::black;
  Engine::Color m_DisableColor = Engine::Color::black;

  void OnEnable() override;
  void ToggleLeft() override;
  void ToggleRight() override;
  // Lights the bars up to `level` while a pointer is held (-1 empties the row).
  void SetAudio(int32_t level);

 protected:
  // The record's field this row sets.
  virtual int32_t* SavedVolume() const = 0;

 private:
  void Save(int32_t volume);
  void Paint(size_t bar, const Engine::Color& color);
  void Flash(size_t bar, const Engine::Color& color);
};

class EffectVolumeSettingArea final : public VolumeSettingArea {
 protected:
  int32_t* SavedVolume() const override;
};

class MusicVolumeSettingArea final : public VolumeSettingArea {
 protected:
  int32_t* SavedVolume() const override;
};

}  // namespace Vorlaine::Shooter
