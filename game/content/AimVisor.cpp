/*
 * Builds the two objects that mark the player's aim: a canvas holding a reticle with a fill ring
 * around it, and a sprite that stands in the world. It only builds and wires: the pictures and
 * references go into the fields of CanvasVisor and VisorWidget. The ring is a child of the
 * reticle, so moving the reticle carries both.
 */
#include "game/content/ScreenBuilders.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiKit.h"
#include "game/shooter/ui/CanvasVisor.h"
#include "game/shooter/ui/VisorWidget.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::Sprite;

constexpr float RETICLE = 64;
// Wider than the reticle, so the ring stands clear of it by (84 - 64) / 2 = 10 units on each side.
constexpr float RING = 84;
// Over the in-game screen, under every screen that covers play.
constexpr int VISOR_SORT_ORDER = 1;
// The world sprite under the pointer: in front of the arena, at the size of a bullet.
constexpr float POINTER_DIAMETER = 0.35f;
constexpr int POINTER_ORDER = 50;

Engine::UI::Image& Picture(Engine::Scene& scene, GameObject& parent, const char* name, float size, const Sprite& sprite) {
  GameObject& o = UiKit::Rect(scene, parent, name, {0.5f, 0.5f}, {0, 0}, {size, size}).GetGameObject();
  auto& image = o.AddComponent<Engine::UI::Image>();
  image.SetSprite(sprite);
  // These pictures sit where the player points, so they must not catch clicks meant for what is
  // under them.
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

void AddAimVisor(Engine::Scene& scene) {
  GameObject& canvas = UiKit::Canvas(scene, "CNV_Visor", VISOR_SORT_ORDER);
  auto& visor = canvas.AddComponent<Shooter::UI::CanvasVisor>();
  visor.m_Group = canvas.AddComponent<Engine::UI::CanvasGroup>();
  visor.m_Cursor = Sprite::Triangle({0.7f * RETICLE, RETICLE}).Outlined(5);
  visor.m_Visor = Sprite::Ring(1, 0.82f);
  visor.m_VisorOnOverwhelmed = Sprite::Star(4, 0.45f, RETICLE).Outlined(5);
  // Starts with the plain visor picture, so m_Visor has to be filled before this line.
  Engine::UI::Image& reticle = Picture(scene, canvas, "Reticle", RETICLE, visor.m_Visor);
  reticle.SetColor(Engine::Color(1, 1, 1, 0.85f));
  visor.m_CursorVisual = reticle;
  Engine::UI::Image& ring = Picture(scene, reticle.GetGameObject(), "OverwhelmRing", RING, Sprite::Ring(1, 0.9f));
  ring.SetType(Engine::UI::ImageType::Filled);
  ring.SetFillMethod(Engine::UI::ImageFillMethod::Radial360);
  ring.SetFillOrigin(Engine::UI::Origin360::Top);
  ring.SetColor(UiKit::ACCENT);
  // A radial fill of 0 draws nothing; raising it sweeps the ring round from the top.
  ring.SetFillAmount(0);
  visor.m_OverwhelmedFilledImage = ring;
  canvas.SetActive(true);

  GameObject& pointer = scene.CreateObject("VisorWidget");
  auto& sprite = pointer.AddComponent<Engine::SpriteRenderer>();
  sprite.SetSprite(Sprite::Circle(POINTER_DIAMETER).Outlined(0.04f));
  sprite.SetSortingOrder(POINTER_ORDER);
  // Hidden until something enables the renderer.
  sprite.SetEnabled(false);
  pointer.AddComponent<Shooter::UI::VisorWidget>().m_Renderer = sprite;
}

}  // namespace Vorlaine::Content
