#pragma once
// The game's scene from its first frame: the intro, then the menus, played through the
// platform's event queue (keys, mouse, fingers) as a player would.
#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/MainLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InterfaceManager.h"
#include "support/GameSceneFixture.h"
#include "support/InputDriver.h"

// Sets the device's language for as long as it lives (SDL reads it from the environment).
class DeviceLocale {
 public:
  explicit DeviceLocale(const char* locale) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      if (const char* v = std::getenv(var)) m_Saved[Index(var)] = v;
      unsetenv(var);
    }
    setenv("LANG", locale, 1);
  }
  ~DeviceLocale() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      if (m_Saved[Index(var)]) setenv(var, m_Saved[Index(var)]->c_str(), 1);
      else unsetenv(var);
    }
  }
  DeviceLocale(const DeviceLocale&) = delete;
  DeviceLocale& operator=(const DeviceLocale&) = delete;

 private:
  static int Index(std::string_view var) { return var == "LANGUAGE" ? 0 : var == "LC_ALL" ? 1 : var == "LC_MESSAGES" ? 2 : 3; }
  std::optional<std::string> m_Saved[4];
};

class MenuFixture : public GameSceneFixture {
 protected:
  // The intro's bar takes 7 s after a 0.5 s wait, then 0.5 s more; the menu's buttons fade
  // in over its first 3 s.
  static constexpr float INTRO_SECONDS = 8.5f;
  static constexpr float BUTTONS_FADE_IN = 3.2f;

  MenuFixture() : MenuFixture(nullptr) {}
  explicit MenuFixture(const std::function<void()>& beforeBuild) : GameSceneFixture(beforeBuild) {
    SetScreen({1920, 1080});
    // The canvases by name, shown or not (the scene finds shown objects only).
    const auto& ui = *scene.FindObjectOfType<Vorlaine::Core::InterfaceManager>();
    for (const Engine::Ref<Engine::GameObject>* c :
         {&ui.m_CNV_Menu, &ui.m_CNV_InGame, &ui.m_CNV_RESULT, &ui.m_CNV_SkillSelection, &ui.m_CNV_CharacterSelection,
          &ui.m_CNV_Currency, &ui.m_CNV_Credits, &ui.m_CNV_SETTINGS, &ui.m_CNV_Tutorial, &ui.m_CNV_Pause})
      m_Canvases.emplace_back(*c);
    if (Engine::GameObject* intro = scene.Find("CNV_Intro")) m_Canvases.emplace_back(*intro);
  }

  // Plays frames with the platform's events read first, as the game's loop does.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      Engine::PumpEvents(nullptr);
      StepFrames(1);
    }
  }
  void PlaySeconds(float seconds) { Play(static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-4f))); }

  // Through the intro until the menu's buttons can be used.
  void ReachMenu() {
    for (int i = 0; i < 2000 && !Active("CNV_Menu"); ++i) Play(1);
    ASSERT_TRUE(Active("CNV_Menu")) << "the intro never gave way to the menu";
    PlaySeconds(BUTTONS_FADE_IN);
  }

  void Press(SDL_Scancode key) {
    InputDriver::Key(key, true);
    Play(2);
    InputDriver::Key(key, false);
    Play(2);
  }

  // A canvas by name, or a shown object.
  Engine::GameObject& Object(const char* name) {
    for (const Engine::Ref<Engine::GameObject>& c : m_Canvases)
      if (c && c->Name() == name) return *c;
    Engine::GameObject* o = scene.Find(name);
    if (!o) throw std::runtime_error(std::string("no object named ") + name);
    return *o;
  }
  bool Active(const char* name) { return Object(name).ActiveInHierarchy(); }
  // The object `path` names: a canvas, then children by name ("CNV_Menu/Buttons/Play").
  Engine::GameObject& At(const std::string& path) {
    size_t start = 0, slash = path.find('/');
    Engine::GameObject* o = &Object(path.substr(0, slash).c_str());
    while (slash != std::string::npos) {
      start = slash + 1;
      slash = path.find('/', start);
      o = Child(*o, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (!o) throw std::runtime_error("no object at " + path);
    }
    return *o;
  }

  Engine::UI::EventSystem& events() { return *Engine::UI::EventSystem::Current(); }
  std::string SelectedName() {
    const Engine::GameObject* o = events().CurrentSelectedGameObject();
    return o ? o->Name() : "(nothing)";
  }

  // The element's rectangle on the screen, in pixels from the bottom left.
  static Engine::UI::Rect ScreenRect(Engine::GameObject& element) {
    // Nothing draws here, and drawing is what lays canvases out for the screen.
    if (auto* canvas = element.GetComponentInParent<Engine::UI::Canvas>()) canvas->UpdateLayout();
    glm::vec3 corners[4];
    Engine::UI::RequireRectTransform(element).GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }

  // A left click (press and release) in the middle of the element.
  void Click(Engine::GameObject& element) {
    const glm::vec2 at = ScreenRect(element).Center();
    InputDriver::MouseMove(at);
    Play(1);
    InputDriver::MouseButton(SDL_BUTTON_LEFT, true, at);
    Play(1);
    InputDriver::MouseButton(SDL_BUTTON_LEFT, false, at);
    Play(2);
  }
  void Tap(Engine::GameObject& element) {
    const glm::vec2 at = ScreenRect(element).Center();
    InputDriver::FingerDown(7, at);
    Play(1);
    InputDriver::FingerUp(7, at);
    Play(2);
  }

  // The screen's shape in pixels (the input system maps window-less events onto it too).
  void SetScreen(glm::ivec2 size) {
    Engine::UI::Canvas::SetScreenSize(size);
    if (Engine::InputSystem* input = Engine::InputSystem::Current()) input->SetScreenSize(size);
  }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> m_Canvases;

  static Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
    for (Engine::Transform* c : parent.GetTransform().Children())
      if (c->GetGameObject().Name() == name) return &c->GetGameObject();
    return nullptr;
  }
};
