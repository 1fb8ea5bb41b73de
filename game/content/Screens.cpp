/*
 * Builds the screen canvases one after another and hands most of them to a single
 * InterfaceManager, which needs these references to switch screens. Each canvas is filled by its
 * builder before it is registered. The controls canvas comes from the caller and is registered
 * too, while the aim reticle and the intro are not.
 */
#include "game/content/Screens.h"

#include "engine/core/Scene.h"
#include "game/content/GameScene.h"
#include "game/content/ScreenBuilders.h"
#include "game/content/UiKit.h"
#include "game/core/InterfaceManager.h"

namespace Vorlaine::Content {

using Engine::GameObject;
using UiKit::Canvas;

void AddScreens(Engine::Scene& scene, GameObject& managers, GameObject& controls, const GameContent& content) {
  const Localization::TextTable& texts = content.texts;
  auto& ui = managers.AddComponent<Core::InterfaceManager>();
  GameObject& menu = Canvas(scene, "CNV_Menu", 10);
  AddMenuScreen(scene, menu, texts);
  ui.m_CNV_Menu = menu;
  GameObject& inGame = Canvas(scene, "CNV_InGame", 0);
  AddInGameScreen(scene, inGame, texts);
  ui.m_CNV_InGame = inGame;
  AddAimVisor(scene);
  GameObject& credits = Canvas(scene, "CNV_Credits", 10);
  AddCreditsScreen(scene, credits, texts);
  ui.m_CNV_Credits = credits;
  GameObject& settings = Canvas(scene, "CNV_SETTINGS", 30);
  AddSettingsScreen(scene, settings, texts);
  ui.m_CNV_SETTINGS = settings;
  GameObject& tutorial = Canvas(scene, "CNV_Tutorial", 5);
  // The tutorial also needs the managers object and the joystick canvas, so both must exist before
  // this function is called.
  AddTutorialScreen(scene, tutorial, managers, controls, texts, content.tutorial);
  ui.m_CNV_Tutorial = tutorial;
  GameObject& pause = Canvas(scene, "CNV_Pause", 40);
  AddPauseScreen(scene, pause, texts);
  ui.m_CNV_Pause = pause;
  ui.m_CNV_Controls = controls;
  // The game begins in MENU, behind the intro; the intro opens the menu's canvas.
  controls.SetActive(false);
  // Built last and not given to the InterfaceManager, so it has to be switched on here.
  GameObject& intro = Canvas(scene, "CNV_Intro", 100);
  AddIntroScreen(scene, intro, texts);
  intro.SetActive(true);
}

}  // namespace Vorlaine::Content
