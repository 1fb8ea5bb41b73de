#pragma once
// The short notice that rises at the bottom of the screen when an achievement unlocks, one
// at a time, in real time so it shows over a paused game too.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {

struct SpaceShipData;

class AchievementToast : public Engine::Component {
 public:
  static constexpr float SLIDE = 0.35f;
  static constexpr float SHOWN = 2.6f;

  Engine::Ref<Engine::UI::CanvasGroup> m_Panel;
  Engine::Ref<Engine::UI::Text> m_Header;
  Engine::Ref<Engine::UI::Text> m_Name;
  // Local heights of the panel: out of sight past the screen's edge, and shown.
  float m_HiddenY = -80;
  float m_ShownY = 68;
  const std::vector<SpaceShipData>* m_Ships = nullptr;

  void Start() override;

  void Show(std::string identifier);
  bool Showing() const { return m_Showing; }
  size_t Waiting() const { return m_Queue.size(); }

 private:
  void ShowNext();

  std::deque<std::string> m_Queue;
  bool m_Showing = false;
};

}  // namespace Vorlaine::Shooter
