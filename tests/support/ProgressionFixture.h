#pragma once
// The game scene with a run of a quiet arena (no waves unless a test gives some), ended the
// way a player ends one, and the progression screens and records around it: the result
// screen, the ship selection, the skill shop, the coins and the achievements.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/Save.h"
#include "game/core/Serializer.h"
#include "game/core/InterfaceManager.h"
#include "game/shooter/progression/AchievementBook.h"
#include "game/shooter/progression/CanvasAchievements.h"
#include "game/shooter/progression/CanvasCharacterSelection.h"
#include "game/shooter/progression/CanvasResult.h"
#include "game/shooter/progression/CanvasSkillSelection.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/shooter/progression/SkillUIButton.h"
#include "game/shooter/progression/SpaceshipSelector.h"
#include "game/shooter/progression/SteamSuccessManager.h"
#include "game/shooter/progression/TimeGradeManager.h"
#include "support/ArenaFixture.h"
#include "support/InputDriver.h"

namespace Vorlaine::Shooter {
// Grades print as their letters in test messages.
inline void PrintTo(GRADE grade, std::ostream* os) { *os << RankToString(grade); }
}  // namespace Vorlaine::Shooter

class ProgressionFixture : public ArenaFixture {
 protected:
  using ArenaFixture::ArenaFixture;

  using GRADE = Vorlaine::Shooter::GRADE;

  // The reveal of the result screen is over and its buttons take input.
  static constexpr float REVEAL = 9.0f;

  // A record in the store before the game starts, as a player's save.
  static Vorlaine::Core::Data StoredRecord(const std::function<void(Vorlaine::Core::Data&)>& change) {
    Vorlaine::Core::Data record;
    record.Tutorial = true;
    change(record);
    return record;
  }
  static void Store(const Vorlaine::Core::Data& record) {
    Engine::KeyValueStore::Instance().SetString("SAVE", Vorlaine::SaveSystem::Serializer::Serialize(record, Vorlaine::Core::Data::RecordType()));
  }
  // The record as the store holds it now.
  static Vorlaine::Core::Data Stored() {
    return Vorlaine::SaveSystem::Serializer::Deserialize<Vorlaine::Core::Data>(*Engine::KeyValueStore::Instance().GetString("SAVE"));
  }

  // A run of ship `ship` that reaches `waves` waves with `hits` hits taken, then is won or
  // lost as a boss or the last life ends it; the result screen opens.
  void EndRun(bool won, int ship = 0, int waves = 15, int hits = 0) {
    content.ships.at(static_cast<size_t>(ship)).Waves.clear();
    StartRun(ship);
    Step(0.5f);
    sequencer().m_WaveIndex = waves;
    library().DamageTook = hits;
    if (won) game().Win();
    else game().Lose();
    StepFrames(1);
  }

  Vorlaine::Shooter::CanvasResult& result() { return Find<Vorlaine::Shooter::CanvasResult>(); }
  Vorlaine::Shooter::CanvasCharacterSelection& selection() { return Find<Vorlaine::Shooter::CanvasCharacterSelection>(); }
  Vorlaine::Shooter::CanvasSkillSelection& shop() { return Find<Vorlaine::Shooter::CanvasSkillSelection>(); }
  Vorlaine::Shooter::TimeGradeManager& grading() { return *Vorlaine::Shooter::TimeGradeManager::Instance; }
  Vorlaine::Shooter::CurrencyManager& currency() { return *Vorlaine::Shooter::CurrencyManager::Instance; }
  Vorlaine::Shooter::SteamSuccessManager& achievements() { return *Vorlaine::Shooter::SteamSuccessManager::Instance; }
  Vorlaine::Shooter::AchievementBook& book() { return *Vorlaine::Shooter::AchievementBook::Instance; }

  Vorlaine::Shooter::SpaceshipSelector& tile(int ship) {
    for (auto& t : selection().m_SpaceShips)
      if (t->m_SkinIndex == ship) return *t;
    throw std::out_of_range("no tile");
  }
  Vorlaine::Shooter::SkillUIButton& skillButton(int id) {
    for (auto& b : shop().m_SkillUIButton)
      if (b->Data()->SkillID == id) return *b;
    throw std::out_of_range("no skill button");
  }

  static std::string TextOf(const Engine::Ref<Engine::UI::Text>& label) { return label ? label->GetText() : "<none>"; }

  Engine::UI::EventSystem& events() { return *Engine::UI::EventSystem::Current(); }
  Engine::GameObject* selected() { return events().CurrentSelectedGameObject(); }

  void OpenSelection() {
    game().InCharacterSelection();
    StepFrames(2);
  }
  void OpenShop() {
    game().InSkillSelection();
    StepFrames(2);
  }
  // A finger tapping the middle of a UI element.
  void Tap(const Engine::Component& element) {
    // Where the element is on the screen: its canvas laid out as the next frame would.
    element.GetGameObject().GetComponentInParent<Engine::UI::Canvas>()->UpdateLayout();
    const glm::vec2 at(element.GetTransform().Position());
    InputDriver::FingerDown(1, at);
    Play(FRAME_TIME);
    InputDriver::FingerUp(1, at);
    Play(2 * FRAME_TIME);
  }

  // A key pressed and released as a player does it, through the platform's events.
  void Press(SDL_Scancode key) {
    InputDriver::Key(key, true);
    Play(2.0f / 60);
    InputDriver::Key(key, false);
    Play(2.0f / 60);
  }

  // The component on one of the screens' canvases, shown or not.
  template <class T>
  T& Find() {
    const auto& ui = *scene.Find("Managers")->GetComponent<Vorlaine::Core::InterfaceManager>();
    for (const auto* canvas : {&ui.m_CNV_RESULT, &ui.m_CNV_CharacterSelection, &ui.m_CNV_SkillSelection, &ui.m_CNV_Currency})
      if (T* t = (*canvas)->template GetComponentInChildren<T>(true)) return *t;
    throw std::logic_error("not on the progression screens");
  }
  Vorlaine::Shooter::CanvasAchievements& achievementList() { return *Vorlaine::Shooter::CanvasAchievements::Instance; }
};
