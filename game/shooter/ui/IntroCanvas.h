#pragma once
// The first screen: the save and headphone notices in the device's language, and a bar
// that fills while the main scene loads in the background. The bar takes at least
// m_MinSceneLoadingTime to fill; the scene activates once the bar is full and the intro's
// animation has reached the point where it lets the scene load (LoadScene). Any change of
// the game's state (a quick start) ends the intro at once.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shooter/ui/SceneLoadOperation.h"

namespace Engine {
class AudioSource;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {

class IntroCanvas : public Engine::Component {
 public:
  static constexpr float FIRST_WAIT = 0.5f;
  static constexpr float BACKGROUND_LOAD_CAP = 0.9f;  // what a load reports while activation is held back
  static constexpr float ACTIVATION_RETRY = 0.1f;

  Engine::Ref<Engine::AudioSource> m_AudioPlug;
  float m_PlugVolume = 1;  // before the player's effect volume
  bool m_CanLoadScene = false;
  Engine::Ref<Engine::UI::Image> m_ImageLoadingProgression;
  float m_MinSceneLoadingTime = 7;
  Engine::Ref<Engine::UI::Text> m_TextSave;
  Engine::Ref<Engine::UI::Text> m_TextAudio;
  std::unique_ptr<SceneLoadOperation> m_SceneLoadingOperation;
  float m_LoadingProgress = 0;

  // The notices by language (Language order), and how the main scene is loaded.
  std::array<std::string, 2> m_SaveNotices;
  std::array<std::string, 2> m_AudioNotices;
  std::function<std::unique_ptr<SceneLoadOperation>()> m_LoadMainScene;

  void Start() override;

  void PlayPlugSound();
  void LoadScene() { m_CanLoadScene = true; }

 private:
  Engine::Routine CO_LoadSceneAsync();
  void End();
};

}  // namespace Vorlaine::Shooter
