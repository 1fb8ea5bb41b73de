#pragma once
// The overwhelm gauge of the in-game screen: a bar with the percentage, "OVERHEAT" during
// the overwhelm state, and the one-time explanation the first time the gauge ever fills,
// played in real time while the game is frozen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Font;
class Image;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter::UI {

class OverwhelmUI : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Image> m_OverwhelmFilledImage;
  Engine::Gradient m_Gradient;
  Engine::Ref<Engine::UI::Text> m_Text;
  Engine::UI::Font* m_DigitFontAsset = nullptr;
  Engine::UI::Font* m_WordingFontAsset = nullptr;
  Engine::Ref<Engine::Transform> m_DefaultPlace;
  Engine::Ref<Engine::Transform> m_PlaceToReach;
  bool m_InCinematic = false;
  bool m_Overwhelm = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void UpdateOverwhelm();
  void UpdateOverwhelmEnd();
  void FirstOverheatAnimation();
  void EndAnimation();

  // The label of a fill 0..1: "07 %", "100 %".
  static std::string PercentText(float fill);

 private:
  void Paint(const Engine::Color& color);
  void FlashTo(const Engine::Color& color, float duration, float delay);
};

}  // namespace Vorlaine::Shooter::UI
