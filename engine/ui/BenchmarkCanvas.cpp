/*
 * Builds a canvas whose elements are spread over a grid, mixing text labels with four kinds of
 * image. One loop creates an object per element under the canvas root, places it in its cell, then
 * gives it either a Text or an Image. Every choice follows from the element index or the count of
 * labels made, so equal arguments give the same content.
 */
#include "engine/ui/BenchmarkCanvas.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"

namespace Engine::UI {
namespace {

// Built on the first call and kept for the whole run, so the address handed to each Text stays
// valid after the builder returns. Slots 0 and 1 are the ones the labels name in their sprite
// tags.
SpriteAsset& BenchIcons() {
  static SpriteAsset icons = [] {
    SpriteAsset a;
    a.Set(0, {Sprite::Circle(), Color(1, 0.82f, 0.24f), false});
    a.Set(1, {Sprite::Star(5, 0.45f), Color(1, 0.82f, 0.24f), false});
    return a;
  }();
  return icons;
}

}  // namespace

Canvas& BuildBenchmarkCanvas(Scene& scene, int elements, int labels) {
  elements = std::max(elements, 1);
  labels = std::clamp(labels, 0, elements);
  GameObject& root = scene.CreateObject("BenchmarkCanvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  // Elements fill a 10-column grid over the reference screen; every `step`-th one is a label.
  const int columns = 10;
  // Rounds up so a part-filled last row still gets its height: 100 elements give 10 rows, 101 give
  // 11.
  const int rows = (elements + columns - 1) / columns;
  const glm::vec2 cell(1920.0f / columns, 1080.0f / static_cast<float>(rows));
  // With no labels the division is skipped. For 100 elements and 30 labels the step is 3.
  const int step = labels > 0 ? std::max(1, elements / labels) : elements + 1;
  int labelsMade = 0;
  static const char* const WORDS[] = {"Vague", "Score", "Surchauffe", "Dash", "Vies", "Boutique", "Paramètres"};
  for (int i = 0; i < elements; ++i) {
    // Cell centres, measured from the middle of the reference screen with y up. With 10 rows, a
    // cell is 192 by 108 and element 0 lands at (-864, 486).
    const glm::vec2 at(-960.0f + cell.x * (static_cast<float>(i % columns) + 0.5f),
                       540.0f - cell.y * (static_cast<float>(i / columns) + 0.5f));
    GameObject& o = scene.CreateObject(fmt::format("Element{}", i), &root.GetTransform());
    RectTransform& rt = RequireRectTransform(o);
    rt.SetSizeDelta(cell * 0.85f);
    rt.SetAnchoredPosition(at);
    // The cap matters because the step is rounded down: with step 3, 34 of 100 indices would
    // match, but labels stop after the 30th, at index 87.
    const bool label = labelsMade < labels && (i % step == 0 || elements - i <= labels - labelsMade);
    if (label) {
      Text& t = o.AddComponent<Text>();
      t.SetSpriteAsset(&BenchIcons());
      t.SetFontSize(28);
      t.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
      switch (labelsMade % 3) {
        case 0: t.SetText(fmt::format("{} {}", WORDS[labelsMade % 7], labelsMade + 1)); break;
        case 1:
          t.SetFont(Font::Digit());
          t.SetText(fmt::format("<color=#FFD23C>{}</color> <sprite=0>", 1250 * labelsMade));
          break;
        default: t.SetText(fmt::format("<size=36>{:02d}</size> % <sprite=1>", labelsMade)); break;
      }
      ++labelsMade;
      continue;
    }
    Image& image = o.AddComponent<Image>();
    switch (i % 4) {
      case 0: image.SetSprite(Sprite::Box({1, 1}, 12)); break;
      case 1:
        image.SetSprite(Sprite::Ring(1, 0.7f));
        image.SetType(ImageType::Filled);
        // Only odd indices reach this case, so the gauges show 0.1, 0.3, 0.5, 0.7 or 0.9.
        image.SetFillAmount(0.1f * static_cast<float>(i % 10));
        break;
      case 2:
        image.SetSprite(Sprite::Capsule());
        image.SetType(ImageType::Filled);
        image.SetFillMethod(ImageFillMethod::Horizontal);
        image.SetFillAmount(0.6f);
        break;
      default:
        image.SetSprite(Sprite::Polygon(6));
        o.AddComponent<Button>();
        break;
    }
    image.SetColor(Color(0.35f + 0.06f * static_cast<float>(i % 10), 0.6f, 0.9f, 0.9f));
  }
  return canvas;
}

}  // namespace Engine::UI
