// The input stage of a frame of play: a finger dragging the movement joystick, another the
// aim joystick, the mouse moving and a key toggling, 24 platform events a frame, through the
// input system, the actions, PlayerInput, the UI event system and the front-end. After a
// warm-up the frame must not touch the heap: every operator new and malloc is counted and
// any count fails the run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/UIInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/controls/MovableVirtualJoystick.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/input/InputWiring.h"

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<size_t> g_Allocations{0};
}  // namespace

// A place to break on in a debugger when the count is not zero.
extern "C" __attribute__((noinline)) void InputBenchAllocated() { asm volatile(""); }

extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* block);
void* malloc(size_t size) {
  if (g_Counting.load(std::memory_order_relaxed)) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    InputBenchAllocated();
  }
  return __libc_malloc(size);
}
}
void* operator new(size_t size) {
  if (g_Counting.load(std::memory_order_relaxed)) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    InputBenchAllocated();
  }
  if (void* p = __libc_malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }

namespace {

using namespace Engine;

Parlwick::Controls::MovableVirtualJoystick& Joystick(Scene& scene, GameObject& canvas, const char* name, glm::vec2 min,
                                                     glm::vec2 max) {
  GameObject& zone = scene.CreateObject(name, &canvas.GetTransform());
  zone.SetActive(false);
  auto& rt = UI::RequireRectTransform(zone);
  rt.SetAnchors(min, max);
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  GameObject& base = scene.CreateObject("Base", &zone.GetTransform());
  UI::RequireRectTransform(base).SetSizeDelta({200, 200});
  base.AddComponent<UI::Image>().SetRaycastTarget(false);
  GameObject& knob = scene.CreateObject("Knob", &base.GetTransform());
  UI::RequireRectTransform(knob).SetSizeDelta({80, 80});
  knob.AddComponent<UI::Image>().SetRaycastTarget(false);
  auto& j = zone.AddComponent<Parlwick::Controls::MovableVirtualJoystick>();
  j.m_Joystick = &UI::RequireRectTransform(base);
  j.m_Stick = &UI::RequireRectTransform(knob);
  j.m_MoveJoystickOnAnchor = j.m_MoveJoystickWhenOutsideCircle = true;
  zone.SetActive(true);
  return j;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, glm::vec2 p) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = p.x / 1920;
  e.tfinger.y = 1 - p.y / 1080;
  return e;
}

void BM_InputFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  Scene scene;
  auto& input = scene.AddSystem<InputSystem>();
  UI::Canvas::SetScreenSize({1920, 1080});
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<UI::Canvas>().UpdateLayout();
  GameObject& es = scene.CreateObject("EventSystem");
  es.AddComponent<UI::EventSystem>();
  es.AddComponent<UIInputModule>();
  auto& move = Joystick(scene, canvas, "Move", {0, 0}, {0.5f, 1});
  auto& aim = Joystick(scene, canvas, "Aim", {0.5f, 0}, {1, 1});
  GameObject& manager = scene.CreateObject("InputManager");
  manager.SetActive(false);
  auto& im = manager.AddComponent<Vorlaine::Shooter::InputManager>();
  im.m_MovementJoystick = &move;
  im.m_AimJoystick = &aim;
  auto& player = manager.AddComponent<PlayerInput>();
  player.SetActions(InputActionAsset::FromJson(Vorlaine::Shooter::PlayerInputAction::Json(), "New Controls"));
  Vorlaine::Shooter::WireInputManager(player, im);
  manager.SetActive(true);

  input.QueueEvent(Finger(SDL_FINGERDOWN, 1, {400, 400}));
  input.QueueEvent(Finger(SDL_FINGERDOWN, 2, {1500, 400}));
  long frame = 0;
  auto queueFrame = [&] {
    for (int i = 0; i < 10; ++i) {
      const float t = static_cast<float>(frame * 10 + i) * 0.05f;
      input.QueueEvent(Finger(SDL_FINGERMOTION, 1, glm::vec2(400, 400) + 120.0f * glm::vec2(std::cos(t), std::sin(t))));
      input.QueueEvent(Finger(SDL_FINGERMOTION, 2, glm::vec2(1500, 400) + 60.0f * glm::vec2(std::sin(t), std::cos(t))));
    }
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = static_cast<Sint32>(frame % 1920);
    m.motion.y = 500;
    m.motion.xrel = 1;
    input.QueueEvent(m);
    input.QueueEvent(m);
    SDL_Event k{};
    k.type = frame % 2 ? SDL_KEYUP : SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_SPACE;
    input.QueueEvent(k);
    k.key.keysym.scancode = SDL_SCANCODE_W;
    input.QueueEvent(k);
    ++frame;
  };
  // Warm-up: one whole sweep of the mouse, so every list has met its largest size.
  for (int i = 0; i < 2000; ++i) {
    queueFrame();
    scene.Frame(1.0f / 60);
  }
  size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    queueFrame();
    state.ResumeTiming();
    g_Allocations = 0;
    g_Counting = true;
    input.OnInput();
    g_Counting = false;
    allocations += g_Allocations;
    state.PauseTiming();
    scene.Frame(1.0f / 60);  // the rest of the frame, outside the measure (its queue is empty)
    state.ResumeTiming();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["events_per_frame"] = 24;
  if (allocations) state.SkipWithError("the input stage allocated");
  Log::SetQuiet(false);
}
BENCHMARK(BM_InputFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
