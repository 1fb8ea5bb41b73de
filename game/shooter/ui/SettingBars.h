#pragma once
// The pointer parts of the settings rows: the two arrows, each volume bar (pressing or
// dragging a held pointer onto it sets the volume to it), and the watcher of a row's first
// bar (a held pointer leaving it to the left empties the row).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Vorlaine::Shooter {

class BaseSettingArea;
class VolumeSettingArea;
class EffectVolumeSettingArea;
class MusicVolumeSettingArea;

// It takes the press from its row (which would otherwise get it and the click with it) but
// not the selection.
class SettingArrow final : public Engine::Component,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerClickHandler {
 public:
  Engine::Ref<BaseSettingArea> m_Row;
  bool m_Right = false;

  void OnPointerDown(Engine::UI::PointerEventData&) override {}
  void OnPointerClick(Engine::UI::PointerEventData&) override;
};

class VolumeBar final : public Engine::Component,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerEnterHandler {
 public:
  Engine::Ref<VolumeSettingArea> m_Row;
  int32_t m_Level = 0;

  void OnPointerDown(Engine::UI::PointerEventData&) override;
  void OnPointerEnter(Engine::UI::PointerEventData&) override;
};

class FirstBarWatcher : public Engine::Component, public Engine::UI::IPointerExitHandler {
 public:
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

 protected:
  virtual VolumeSettingArea* Row() const = 0;
};

class FirstSoundBar final : public FirstBarWatcher {
 public:
  Engine::Ref<EffectVolumeSettingArea> m_SoundSettingArea;

 protected:
  VolumeSettingArea* Row() const override;
};

class FirstVolumeBar final : public FirstBarWatcher {
 public:
  Engine::Ref<MusicVolumeSettingArea> m_MusicSettingArea;

 protected:
  VolumeSettingArea* Row() const override;
};

}  // namespace Vorlaine::Shooter
