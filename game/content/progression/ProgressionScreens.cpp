/*
 * Builds the progression screens in dependency order and hands four of their canvases to the
 * interface manager: the selection screen and skill shop take the achievements made first, and the
 * coin counter searches the finished result screen.
 */
#include "game/content/progression/ProgressionScreens.h"

#include "engine/core/GameObject.h"
#include "game/content/progression/ScreenParts.h"
#include "game/core/InterfaceManager.h"

namespace Vorlaine::Content {

void AddProgressionScreens(Engine::Scene& scene, Core::InterfaceManager& ui, std::vector<Shooter::SpaceShipData>& ships) {
  Ui::RegisterCoinIcon();
  Shooter::CanvasAchievements& achievements = AddAchievementScreens(scene, ships);
  Engine::GameObject& result = AddResultScreen(scene, ships);
  ui.m_CNV_RESULT = result;
  ui.m_CNV_Currency = AddCurrencyDisplay(scene, result);
  ui.m_CNV_CharacterSelection = AddSelectionScreen(scene, ships, achievements);
  ui.m_CNV_SkillSelection = AddSkillShop(scene, achievements);
}

}  // namespace Vorlaine::Content
