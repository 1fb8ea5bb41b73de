/*
 * Renders sample screens of the UI toolkit and saves each as a PNG. RenderUiGallery opens a
 * target, then passes the built-in page functions and after them the registered pages to SavePage,
 * which gives each a fresh Scene and Builder, lets the page fill them, draws one frame and writes
 * the pixels read back. Nothing here ticks the scene between building and drawing, so a page has
 * to put its widgets directly into the state it wants shown. Pages have to be registered before
 * RenderUiGallery runs, since it walks the list once.
 */
#include "engine/ui/UiGallery.h"

#include "engine/render/Gallery.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

const Color BACKGROUND(0.06f, 0.06f, 0.1f);
const Color PANEL(0.13f, 0.14f, 0.2f);
const Color ACCENT(0.35f, 0.85f, 1.0f);
const Color GOLD(1.0f, 0.82f, 0.24f);

// A function-local static is built on first use, so pages can be registered even from static
// initialisers in other source files. Names are not checked for duplicates: two pages with the
// same name are both rendered, to the same path.
std::vector<std::pair<std::string, UiGalleryPage>>& AddedPages() {
  static std::vector<std::pair<std::string, UiGalleryPage>> pages;
  return pages;
}

// Builds UI elements into one scene, positions in reference units from a parent's centre.
class Builder {
 public:
  // m_Root has to be set before the first Panel call, because Object falls back to it when no
  // parent is given.
  explicit Builder(Scene& scene) : m_Scene(scene) {
    GameObject& root = scene.CreateObject("Canvas");
    canvas = &root.AddComponent<Canvas>();
    events = &scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    m_Root = &root;
    Image& background = Panel("Background", {0, 0}, {0, 0}, BACKGROUND);
    background.GetRectTransform().Stretch();
    // The index is the N of a <sprite=N> tag: the sample texts use 0 for a price, 1 for lives and
    // 2 for a rank. Labels hold a pointer to this asset, so the Builder has to live until its
    // scene has been drawn.
    icons.Set(0, {Sprite::Circle(), GOLD, false});
    icons.Set(1, {Sprite::Circle(), Color(1, 0.3f, 0.35f), false});
    icons.Set(2, {Sprite::Star(5, 0.45f), GOLD, false});
  }

  // A null parent means the canvas root. Callers that stretch the element afterwards pass a zero
  // size and position.
  GameObject& Object(const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject& o = m_Scene.CreateObject(name, &(parent ? parent : m_Root)->GetTransform());
    RectTransform& rt = RequireRectTransform(o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return o;
  }

  Image& Panel(const std::string& name, glm::vec2 at, glm::vec2 size, const Color& color, GameObject* parent = nullptr,
               const Sprite& sprite = Sprite::Box()) {
    Image& image = Object(name, at, size, parent).AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    return image;
  }

  // Rich text and word wrap keep the defaults of Text, both on, so tags in `text` are parsed and
  // long strings wrap at the width of `size`. A null font selects the wording font.
  Text& Label(const std::string& text, glm::vec2 at, glm::vec2 size, float fontSize, Font* font = nullptr,
              GameObject* parent = nullptr) {
    Text& label = Object("Label", at, size, parent).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFont(font);
    label.SetSpriteAsset(&icons);
    label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    return label;
  }

  Scene& GetScene() { return m_Scene; }
  GameObject& Root() { return *m_Root; }

  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  SpriteAsset icons;

 private:
  Scene& m_Scene;
  GameObject* m_Root = nullptr;
};

void TextPage(Builder& b) {
  Font* words = Font::Wording();
  Font* digits = Font::Digit();
  Text& title = b.Label("Galerie de l'interface — les textes", {0, 480}, {1800, 80}, 56, words);
  title.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  title.SetColor(ACCENT);

  const float left = -900, width = 1800;
  float y = 400;
  // Captures y by reference, so the order of the calls sets the position on the page. The first
  // row puts its caption at 400 + 32 = 432 and its sample at 390, then leaves y at 295 for the
  // next.
  const auto row = [&](const std::string& caption, const std::string& text, float size, Font* font) {
    Text& c = b.Label(caption, {left + width * 0.5f, y + 32}, {width, 28}, 22, words);
    c.SetColor(Color(0.6f, 0.65f, 0.75f));
    b.Label(text, {left + width * 0.5f, y - 10}, {width, 60}, size, font);
    y -= 105;
  };
  row("Police des mots (DejaVu Sans)", "Où êtes-vous ? À l'Élysée, en été : « Ça va très bien ! » — cœur, sœur, Noël, Œuvre",
      40, words);
  row("Police des chiffres (DejaVu Sans Mono Bold)", "0123456789   1 234,56 €   99 %   x12   03:45", 48, digits);
  row("Accents, dans les deux polices", "àâäçéèêëîïôöùûüÿœæ ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ", 40, words);
  // Shares the caption of the row above, so it bypasses row(). After three rows y is 400 - 3 * 105
  // = 85, which centres this line at 125, between the sample at 180 and the next caption at 67
  // once y has dropped to 35.
  b.Label("<color=#FFD23C>àâäçéèêëîïôöùûüÿœæ ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ</color>", {0, y + 40}, {width, 50}, 36, digits);
  y -= 50;
  // Captions go through the rich-text parser like any label, so these placeholder tags are
  // readable only as long as the parser leaves malformed tags in the text.
  row("<color=#RRGGBB> et <color=#RRGGBBAA>",
      "<color=#FF5A5A>rouge</color>, <color=#5AFF7A>vert</color>, <color=#5A9CFF80>bleu à demi</color>, "
      "<color=#FFD23C>or <color=#FFFFFF>blanc imbriqué</color> puis or</color>, normal",
      40, words);
  row("<size=N>, <size=N%>, <size=+N>, <size=-N>",
      "<size=26>petit</size> normal <size=64>GRAND</size> <size=150%>plus</size> <size=-12>moins</size>", 40, words);
  // Closes color while the size opened inside it is still open, and includes a tag outside the
  // supported set, to show how the parser copes with both.
  row("<sprite=N> et balises mal fermées ou inconnues",
      "Prix : 250 <sprite=0>   Vies : <sprite=1><sprite=1><sprite=1>   Rang <sprite=2>   "
      "<color=#FFFFFF><size=52>+5</color></size> niveau   <b>inconnue</b> gardée",
      40, words);

  // Alignment in outlined boxes, a gradient preset and an auto-sized box along the bottom.
  const char* names[3] = {"Gauche\nen haut", "Centre\nau milieu", "Droite\nen bas"};
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at(-750.0f + 330.0f * static_cast<float>(i), -390);
    b.Panel("Frame", at, {300, 170}, Color(0.4f, 0.45f, 0.55f), nullptr, Sprite::Box({1, 1}).Outlined(2));
    // The loop index is cast to both enums, so it relies on their declared order: 0 is Left and
    // Top, 1 is Center and Middle, 2 is Right and Bottom. The names array follows the same order.
    Text& t = b.Label(names[i], at, {300, 170}, 34, words);
    t.SetAlignment(static_cast<HorizontalAlignment>(i), static_cast<VerticalAlignment>(i));
  }
  Text& hot = b.Label("SURCHAUFFE", {330, -390}, {600, 140}, 80, words);
  hot.SetWordWrap(false);
  // The gradient multiplies the text colour, so the label's own colour is left at its default.
  hot.SetColorGradientPreset(ColorGradient::Vertical(Color(1, 0.95f, 0.3f), Color(1, 0.2f, 0.15f)));
  hot.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  b.Panel("Frame", {780, -390}, {240, 110}, Color(0.4f, 0.45f, 0.55f), nullptr, Sprite::Box({1, 1}).Outlined(2));
  Text& fit = b.Label("Un texte trop long pour sa boîte, réduit pour tenir", {780, -390}, {240, 110}, 60, words);
  // With auto-size on, the size comes from the range below rather than from the 60 given to Label.
  // Wrapping stays on, so the text may break into several lines to fit the 240 by 110 box.
  fit.SetAutoSize(true);
  fit.SetFontSizeRange(10, 60);
  fit.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
}

void WidgetsPage(Builder& b) {
  Font* words = Font::Wording();
  Font* digits = Font::Digit();
  Text& title = b.Label("Galerie de l'interface — les widgets", {0, 480}, {1800, 80}, 56, words);
  title.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  title.SetColor(ACCENT);

  // Bars filling from the left, from the right, and upwards.
  const float amounts[4] = {0.25f, 0.5f, 0.75f, 1};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 at(-560, 330.0f - 70.0f * static_cast<float>(i));
    // The track has the bar's exact position and size and is created first, so it shows wherever
    // the bar is not filled.
    b.Panel("Track", at, {560, 36}, PANEL, nullptr, Sprite::Box({1, 1}, 18));
    Image& bar = b.Panel("Bar", at, {560, 36}, i == 3 ? GOLD : ACCENT, nullptr, Sprite::Box({1, 1}, 18));
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(ImageFillMethod::Horizontal);
    bar.SetFillOrigin(i == 1 ? static_cast<int>(FillOrigin::Right) : static_cast<int>(FillOrigin::Left));
    bar.SetFillAmount(amounts[i]);
    // The amounts are exact binary fractions, so 0.25 prints as "25 %" and 1 as "100 %". The bar
    // ends at x = -560 + 280 = -280 and the label starts at -180 - 80 = -260, a gap of 20 units.
    b.Label(fmt::format("{:02.0f} %", amounts[i] * 100), {-180, at.y}, {160, 40}, 30, digits);
  }
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at(-60.0f + 60.0f * static_cast<float>(i), 225);
    b.Panel("Track", at, {36, 240}, PANEL);
    Image& bar = b.Panel("Column", at, {36, 240}, Color(0.5f, 1.0f, 0.55f));
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(ImageFillMethod::Vertical);
    bar.SetFillOrigin(i == 2 ? static_cast<int>(FillOrigin::Top) : static_cast<int>(FillOrigin::Bottom));
    // Gives 0.3, 0.6 and 0.9; the last column fills from the top instead of the bottom.
    bar.SetFillAmount(0.3f + 0.3f * static_cast<float>(i));
  }

  // Radial gauges: amounts from the top clockwise, then each origin, then counter-clockwise.
  const float radial[4] = {0.125f, 0.375f, 0.625f, 0.875f};
  const char* origins[4] = {"bas", "droite", "haut", "gauche"};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 at(200.0f + 190.0f * static_cast<float>(i), 300);
    b.Panel("Back", at, {150, 150}, PANEL, nullptr, Sprite::Circle());
    Image& g = b.Panel("Gauge", at, {150, 150}, ACCENT, nullptr, Sprite::Ring(1, 0.7f));
    g.SetType(ImageType::Filled);
    // Fill method, origin and direction are not set on this gauge, so the upper row also shows the
    // defaults of Image.
    g.SetFillAmount(radial[i]);
    const glm::vec2 at2(200.0f + 190.0f * static_cast<float>(i), 110);
    Image& o = b.Panel("Pie", at2, {150, 150}, i % 2 ? GOLD : Color(1, 0.35f, 0.45f), nullptr, Sprite::Circle());
    o.SetType(ImageType::Filled);
    // The index is the raw origin value and also picks the caption, so origins[] has to stay in
    // the order of the radial origins. The amount is the same for the four pies, leaving origin
    // and direction as the differences; the last two run counter-clockwise and get the arrow.
    o.SetFillOrigin(i);
    o.SetFillClockwise(i < 2);
    o.SetFillAmount(0.3f);
    Text& caption = b.Label(fmt::format("{}{}", origins[i], i < 2 ? "" : " ↺"), {at2.x, 10}, {180, 36}, 24, words);
    caption.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  }

  // Dash pips in a horizontal layout group, the refilling one part way.
  GameObject& pips = b.Object("Pips", {-560, -40}, {560, 90});
  auto& row = pips.AddComponent<HorizontalLayoutGroup>();
  row.SetSpacing(24);
  // With size control and expansion off, the pips keep their 80 by 80. Five of them and four gaps
  // take 5 * 80 + 4 * 24 = 496 of the 560 units, and the group centres them.
  row.SetChildControlSize(false, false);
  row.SetChildForceExpand(false, false);
  row.SetChildAlignment(TextAnchor::MiddleCenter);
  for (int i = 0; i < 5; ++i) {
    Image& pip = b.Panel("Pip", {0, 0}, {80, 80}, i < 3 ? GOLD : PANEL, &pips, Sprite::Polygon(6));
    if (i == 3) {
      pip.SetColor(GOLD);
      pip.SetType(ImageType::Filled);
      pip.SetFillAmount(0.6f);
    }
  }

  // Buttons in a vertical layout group, one in each state.
  GameObject& menu = b.Object("Menu", {420, -270}, {520, 420});
  auto& column = menu.AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(14);
  column.SetPadding({20, 20, 20, 20});
  Image& back = b.Panel("MenuBack", {0, 0}, {0, 0}, PANEL, &menu, Sprite::Box({1, 1}, 16));
  back.GetRectTransform().Stretch();
  // The backdrop is a child of the group, which would otherwise stack it as one more row above the
  // buttons.
  back.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  ColorBlock colors;
  colors.normalColor = Color(0.55f, 0.6f, 0.7f);
  colors.highlightedColor = Color(0.8f, 0.95f, 1.0f);
  colors.pressedColor = Color(0.35f, 0.4f, 0.5f);
  colors.selectedColor = GOLD;
  colors.disabledColor = Color(0.4f, 0.4f, 0.45f, 0.4f);
  // Just one frame is drawn, so a fade would be caught at its start; zero makes each state's
  // colour apply at once.
  colors.fadeDuration = 0;
  // The order is tied to the indices used after the loop, where each button is put into the state
  // its caption names.
  const char* captions[5] = {"Jouer (sélectionné)", "Options (normal)", "Boutique (survolé)", "Crédits (appuyé)",
                             "Quitter (désactivé)"};
  Button* buttons[5] = {};
  for (int i = 0; i < 5; ++i) {
    Image& face = b.Panel("Button", {0, 0}, {480, 60}, Color::white, &menu, Sprite::Box({1, 1}, 14));
    buttons[i] = &face.GetGameObject().AddComponent<Button>();
    buttons[i]->SetColors(colors);
    Text& caption = b.Label(captions[i], {0, 0}, {0, 0}, 32, words, &face.GetGameObject());
    caption.GetRectTransform().Stretch();
    caption.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    caption.SetColor(Color(0.05f, 0.06f, 0.1f));
  }
  PointerEventData pointer;
  buttons[3]->OnPointerDown(pointer);  // pressing selects it; the selection moves on below
  buttons[2]->OnPointerEnter(pointer);
  buttons[4]->SetInteractable(false);
  b.events->SetSelectedGameObject(&buttons[0]->GetGameObject());

  // A group at 40 %: everything in it fades together.
  GameObject& faded = b.Object("Faded", {-560, -300}, {560, 220});
  faded.AddComponent<CanvasGroup>().SetAlpha(0.4f);
  b.Panel("Back", {0, 0}, {560, 220}, PANEL, &faded, Sprite::Box({1, 1}, 20));
  // Positions inside the group count from its own centre at (-560, -300), so this label sits at y
  // = -260 on the canvas.
  b.Label("Groupe à 40 % <sprite=2><sprite=2>", {0, 40}, {520, 60}, 36, words, &faded);
  Image& bar = b.Panel("Bar", {0, -50}, {500, 30}, ACCENT, &faded, Sprite::Capsule());
  bar.SetType(ImageType::Filled);
  bar.SetFillMethod(ImageFillMethod::Horizontal);
  bar.SetFillAmount(0.7f);
}

// The builder is declared after the scene it refers to, so it is destroyed first. Returns whether
// the PNG was written.
bool SavePage(GraphicsDevice& device, RenderPipeline& pipeline, const std::filesystem::path& file,
              const std::function<void(Builder&)>& build) {
  Scene scene;
  Builder builder(scene);
  build(builder);
  CameraProjection camera;
  device.BeginFrame();
  // The world pass holds no objects; it supplies the BACKGROUND image that the canvases are drawn
  // over.
  pipeline.BeginWorld(camera, BACKGROUND);
  pipeline.EndWorld();
  // Passing the scene keeps canvases of other live scenes out of the picture.
  RenderCanvases(pipeline, &scene);
  const glm::ivec2 size = device.DrawableSize();
  // Has to come before Present, after which the back buffer's contents are no longer guaranteed.
  const std::vector<uint8_t> pixels = device.ReadPixels();
  device.Present();
  return WritePng(file.string(), size.x, size.y, pixels.data());
}

}  // namespace

// Only stores the page. It is built on each later RenderUiGallery call, so whatever the function
// captures has to stay valid until then.
void AddUiGalleryPage(std::string fileName, UiGalleryPage page) {
  AddedPages().emplace_back(std::move(fileName), std::move(page));
}

// A failed page does not stop the others, but it turns the result into -1: with three pages and
// one failure, two files are written and -1 is returned.
int RenderUiGallery(const std::string& dir, GraphicsDevice* deviceIn) {
  const std::unique_ptr<GalleryTarget> target = OpenGalleryTarget(dir, deviceIn, "UI");
  if (!target) return -1;
  GraphicsDevice* device = target->device;
  RenderPipeline& pipeline = target->pipeline;
  const std::filesystem::path& folder = target->folder;
  int written = 0;
  bool ok = true;
  // The first element spells out its type so that the list's type can be deduced and the second
  // element's braces convert to it.
  for (const auto& [name, build] : {std::pair<const char*, std::function<void(Builder&)>>{"ui_text.png", TextPage},
                                    {"ui_widgets.png", WidgetsPage}}) {
    if (SavePage(*device, pipeline, folder / name, build)) ++written;
    else ok = false;
  }
  for (const auto& added : AddedPages()) {
    // Builder is local to this source file, so added pages receive just the scene and the canvas
    // root.
    if (SavePage(*device, pipeline, folder / added.first, [&](Builder& b) { added.second(b.GetScene(), b.Root()); }))
      ++written;
    else ok = false;
  }
  Log::Info("UI", "gallery: {} images in {}", written, dir);
  return ok ? written : -1;
}

}  // namespace Engine::UI
