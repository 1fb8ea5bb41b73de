/*
 * Turns each state change into a set of canvas switches. Start subscribes Load to the state event;
 * Load picks the table row of the new state and activates, deactivates or leaves alone one canvas
 * per column. Rows follow the numeric values of State. The column order is shared by the table,
 * the field names and the pointer array in Load, so a canvas added or moved in one must change in
 * all three.
 */
#include "game/core/InterfaceManager.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace Vorlaine::Core {
namespace {

// Keep makes the result depend on what was shown before: SETTINGS opened over PAUSE leaves
// m_CNV_Pause and m_CNV_InGame as they were. It is also the zero value, so entries left off the
// end of a row compile and mean Keep.
enum Switch : char { Keep, On, Off };
constexpr int CANVAS_COUNT = 11;
using Row = std::array<Switch, CANVAS_COUNT>;

// Columns: Menu, InGame, RESULT, SkillSelection, CharacterSelection, Currency, Credits,
// SETTINGS, Tutorial, Pause, Controls. The pause row leaves everything under it shown.
constexpr std::array<Row, STATE_COUNT> kCanvasTable = {{
    /* MENU                */ {On, Off, Off, Off, Off, Off, Off, Off, Keep, Off, Off},
    /* INGAME              */ {Off, On, Off, Off, Off, Off, Keep, Keep, Off, Off, On},
    /* RESULT              */ {Off, Off, On, Off, Keep, On, Keep, Keep, Keep, Keep, Off},
    /* SKILL_SELECTION     */ {Off, Off, Off, On, Keep, On, Keep, Keep, Keep, Keep, Off},
    /* CHARACTER_SELECTION */ {Off, Off, Off, Off, On, On, Keep, Keep, Keep, Keep, Off},
    /* CREDITS             */ {Off, Off, Off, Off, Off, Off, On, Keep, Keep, Keep, Off},
    /* SETTINGS            */ {Off, Keep, Keep, Keep, Keep, Keep, Keep, On, Keep, Keep, Off},
    /* TUTORIAL            */ {Off, Off, Off, Off, Off, Off, Off, Keep, On, Keep, On},
    /* PAUSE               */ {Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep, On, Keep},
}};

constexpr std::array<const char*, CANVAS_COUNT> kCanvasFields = {
    "m_CNV_Menu",    "m_CNV_InGame",  "m_CNV_RESULT",   "m_CNV_SkillSelection", "m_CNV_CharacterSelection", "m_CNV_Currency",
    "m_CNV_Credits", "m_CNV_SETTINGS", "m_CNV_Tutorial", "m_CNV_Pause",          "m_CNV_Controls"};

}  // namespace

void InterfaceManager::Start() {
  if (!GameManager::Instance) {
    Engine::Log::Error("InterfaceManager", "no GameManager in the scene; the screens will not follow the game state");
    return;
  }
  Listen(GameManager::Instance->OnStateChanged, [this](State state) { Load(state); });
}

void InterfaceManager::Load(State state) {
  auto index = static_cast<int32_t>(state);
  // operator[] on the table does not check its index, so a bad value has to stop here.
  if (index < 0 || index >= STATE_COUNT)
    throw std::out_of_range(fmt::format("state: {} is outside the states 0..{}", index, STATE_COUNT - 1));
  const std::array<Engine::Ref<Engine::GameObject>*, CANVAS_COUNT> canvases = {
      &m_CNV_Menu,    &m_CNV_InGame,   &m_CNV_RESULT,   &m_CNV_SkillSelection, &m_CNV_CharacterSelection, &m_CNV_Currency,
      &m_CNV_Credits, &m_CNV_SETTINGS, &m_CNV_Tutorial, &m_CNV_Pause,          &m_CNV_Controls};
  const Row& row = kCanvasTable[static_cast<size_t>(index)];
  for (int i = 0; i < CANVAS_COUNT; ++i) {
    // Skipped before the reference is read, so an unset canvas is reported only by states that
    // would switch it.
    if (row[i] == Keep) continue;
    Engine::GameObject* canvas = canvases[i]->Get();
    if (!canvas) {
      Engine::Log::Error("InterfaceManager", "{} is not set; {} cannot switch it", kCanvasFields[i], ToString(state));
      // An unset field costs only its own canvas; the rest of the row is still switched.
      continue;
    }
    canvas->SetActive(row[i] == On);
  }
}

}  // namespace Vorlaine::Core
