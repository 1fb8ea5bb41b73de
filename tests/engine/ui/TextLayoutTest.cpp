/*
 * Checks text layout by its geometry, without drawing a pixel. Most tests put a label on the
 * fixture's canvas, set it up, call ForceMeshUpdate and then read the quads, line count and text
 * size that the rebuild left; the font tests ask Font directly. The order matters: a setting
 * changed after a rebuild is followed by another before anything is read. Rectangles are centred
 * on the origin with y pointing up, so a 600x300 label runs from -300 to 300 and from -150 to 150.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Starts inside out, so the first quad replaces both corners. A text without quads keeps the
// inverted box.
struct Bounds {
  glm::vec2 min{1e9f}, max{-1e9f};
};

Bounds BoundsOf(const Text& text) {
  Bounds b;
  for (const TextQuad& q : text.Quads()) {
    b.min = glm::min(b.min, q.min);
    b.max = glm::max(b.max, q.max);
  }
  return b;
}

}  // namespace

class TextLayoutTest : public UiFixture {
 protected:
  // Leaves the mesh unbuilt, so that a test can still change alignment, wrapping or sprites before
  // its first ForceMeshUpdate. The default size of 36 is what the relative checks below count on.
  Text& Label(const std::string& content, glm::vec2 size, float fontSize = 36) {
    GameObject& o = Element("Label", {0, 0}, size);
    Text& t = o.AddComponent<Text>();
    t.SetFontSize(fontSize);
    t.SetText(content);
    return t;
  }
};

TEST_F(TextLayoutTest, BothFontsComeFromTheSystemWithEveryFrenchLetter) {
  Font* wording = Font::Wording();
  Font* digits = Font::Digit();
  ASSERT_NE(wording, nullptr) << "install fonts-dejavu-core";
  ASSERT_NE(digits, nullptr);
  EXPECT_NE(wording, digits);
  // Wrapped in a u32string because looping over the bare literal would also visit its terminating
  // zero.
  for (char32_t c : std::u32string(U"éèêëàâçîïôûùüÿœæÉÈÊÀÇÔŒ«»€")) {
    EXPECT_TRUE(wording->HasGlyph(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
    EXPECT_TRUE(digits->HasGlyph(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
  }
  // Counting numbers must not jitter: every digit of the digit font is as wide as the others.
  for (char32_t d = U'0'; d <= U'9'; ++d) EXPECT_FLOAT_EQ(digits->Advance(d), digits->Advance(U'0'));
}

TEST_F(TextLayoutTest, AMissingFontNamesThePackageToInstall) {
  // Must exist before the lookup, since it collects what is logged while it is alive.
  Log::Capture capture;
  EXPECT_EQ(Font::Find("Vorlaine Missing Sans", "Book", "fonts-vorlaine-missing"), nullptr);
  EXPECT_TRUE(capture.Contains("[Text] font \"Vorlaine Missing Sans\" (Book) not found: install the Debian package "
                               "fonts-vorlaine-missing"));
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInItsRectangle) {
  struct Case {
    HorizontalAlignment h;
    VerticalAlignment v;
    glm::vec2 expectedCentre;  // of the ink, roughly: where the text sits in a 600x300 box
  };
  const Case cases[] = {
      {HorizontalAlignment::Left, VerticalAlignment::Top, {-300, 150}},
      {HorizontalAlignment::Center, VerticalAlignment::Middle, {0, 0}},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom, {300, -150}},
  };
  Text& text = Label("Noël", {600, 300});
  for (const Case& c : cases) {
    text.SetAlignment(c.h, c.v);
    text.ForceMeshUpdate();
    const Bounds b = BoundsOf(text);
    // One quad per letter: the ë counts once, not as an e plus a separate diaeresis.
    ASSERT_EQ(text.Quads().size(), 4u);
    const glm::vec2 inkCentre = (b.min + b.max) * 0.5f;
    // The formula below needs Left, Center, Right and Top, Middle, Bottom to be numbered 0, 1, 2.
    // For a block of 80x40, Left gives x = -300 + 40 = -260 and Top gives y = 150 - 20 = 130.
    const glm::vec2 size = text.TextSize();
    // The text block's edge touches the rectangle's edge it is aligned to.
    const glm::vec2 blockCentre(c.expectedCentre.x - (static_cast<int>(c.h) - 1) * size.x * 0.5f,
                                c.expectedCentre.y + (static_cast<int>(c.v) - 1) * size.y * 0.5f);
    EXPECT_NEAR(inkCentre.x, blockCentre.x, 6) << static_cast<int>(c.h);
    // Looser than the horizontal check, because the block's height is that of a line, while the
    // ink of this word has no descender to fill it.
    EXPECT_NEAR(inkCentre.y, blockCentre.y, 12) << static_cast<int>(c.v);
    EXPECT_GE(b.min.x, -300 - 1);
    EXPECT_LE(b.max.x, 300 + 1);
  }
}

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesWithinTheWidth) {
  Text& text = Label("Le vaisseau traverse l'arène et détruit chaque vague", {300, 400}, 32);
  text.ForceMeshUpdate();
  EXPECT_GE(text.LineCount(), 3);
  const Bounds b = BoundsOf(text);
  // Half the width of 300, plus one unit of tolerance for the ink.
  EXPECT_GE(b.min.x, -151);
  EXPECT_LE(b.max.x, 151);
  EXPECT_LE(text.TextSize().x, 300.01f);
  // Lines step down: the lowest ink is more than two line heights below the top.
  EXPECT_LT(b.min.y, 200 - 2 * 32);

  // Without wrapping, the same sentence must stay on one line and run past the rectangle rather
  // than be cut to it.
  text.SetWordWrap(false);
  text.ForceMeshUpdate();
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_GT(text.TextSize().x, 300);

  // Explicit breaks count even with wrapping off, and the empty line between the two breaks is a
  // line too: un, deux, nothing, trois.
  text.SetText("un\ndeux\n\ntrois");
  text.ForceMeshUpdate();
  EXPECT_EQ(text.LineCount(), 4);
}

TEST_F(TextLayoutTest, SizeTagsScaleGlyphsAndTagColoursKeepTheLabelsAlpha) {
  // The first H is at 72, the second back at the label's 36, which is where the ratio of 2 comes
  // from. The colour tag is left open and must still apply up to the end of the text.
  Text& text = Label("<size=72>H</size>H<color=#FF0000>H", {600, 300});
  text.ForceMeshUpdate();
  ASSERT_EQ(text.Quads().size(), 3u);
  const float big = text.Quads()[0].max.y - text.Quads()[0].min.y;
  const float small = text.Quads()[1].max.y - text.Quads()[1].min.y;
  EXPECT_NEAR(big / small, 2.0f, 0.15f);
  // Both sit on the same baseline.
  EXPECT_NEAR(text.Quads()[0].min.y, text.Quads()[1].min.y, 1.5f);
  // A quad holds only the index of its element; the style set by the tags is read from the
  // element.
  const RichTextElement& red = text.Elements()[static_cast<size_t>(text.Quads()[2].element)];
  EXPECT_TRUE(red.hasColor);
  EXPECT_EQ(red.color, Color(1, 0, 0));
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
  Text& text = Label("Une longue phrase qui doit tenir dans la boîte", {300, 100});
  text.SetAutoSize(true);
  text.SetFontSizeRange(10, 100);
  text.ForceMeshUpdate();
  const float chosen = text.EffectiveFontSize();
  // Strictly inside the range, so the size was decided by the box and not by the 10 or the 100.
  EXPECT_GT(chosen, 10);
  EXPECT_LT(chosen, 100);
  EXPECT_LE(text.TextSize().y, 100);
  // One size up would not fit.
  text.SetAutoSize(false);
  // Auto size is off here, so this size is used as given. It shows that the search stops less than
  // one unit short of the limit.
  text.SetFontSize(chosen + 1);
  text.ForceMeshUpdate();
  EXPECT_GT(text.TextSize().y, 100);

  text.SetAutoSize(true);
  text.SetText("OK");
  text.ForceMeshUpdate();
  EXPECT_GT(text.EffectiveFontSize(), chosen + 10) << "short text grows until its line fills the height";
  EXPECT_LE(text.TextSize().y, 100);
}

TEST_F(TextLayoutTest, PreferredSizeDrivesAContentSizeFitter) {
  // The rectangle starts far too small, so a matching size at the end can only come from the
  // fitter.
  Text& text = Label("Paramètres", {10, 10}, 40);
  auto& fitter = text.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  fitter.SetVerticalFit(FitMode::PreferredSize);
  // Layout runs first so that the fitter resizes the rectangle; the mesh is then built inside the
  // new one. A width rounded slightly too small would show up as a second line.
  canvas->UpdateLayout();
  const Rect rect = text.GetRectTransform().GetRect();
  text.ForceMeshUpdate();
  EXPECT_NEAR(rect.width, text.TextSize().x, 1e-3f);
  EXPECT_NEAR(rect.height, text.TextSize().y, 1e-3f);
  EXPECT_EQ(text.LineCount(), 1) << "sized to its text, it needs no wrapping";
  EXPECT_GT(rect.width, 150);
}

TEST_F(TextLayoutTest, InlineSpritesTakeRoomOnTheLine) {
  SpriteAsset asset;
  asset.Set(0, {Sprite::Circle(), Color::yellow, false});
  Text& text = Label("12 <sprite=0> <sprite=3>", {600, 100});
  text.SetSpriteAsset(&asset);
  // Opened just before the rebuild, as the unknown sprite is reported while the text is laid out,
  // not when it is set.
  Log::Capture capture;
  text.ForceMeshUpdate();
  ASSERT_EQ(text.Quads().size(), 3u);  // two digits and the known icon
  const TextQuad& icon = text.Quads()[2];
  EXPECT_EQ(text.Elements()[static_cast<size_t>(icon.element)].sprite, 0);
  EXPECT_GT(icon.min.x, text.Quads()[1].max.x);
  // The circle must keep its square shape instead of being stretched to the line.
  EXPECT_NEAR(icon.max.x - icon.min.x, icon.max.y - icon.min.y, 1e-3f);
  EXPECT_TRUE(capture.Contains("[Text] no sprite 3"));
}

TEST_F(TextLayoutTest, GlyphsAreRasterizedOnceAtTheCanvasScale) {
  Text& text = Label("Aa", {600, 100}, 30);
  text.ForceMeshUpdate(1);
  // The atlas is shared with other texts, so only the change in its count means anything, not the
  // count itself. It is taken after the first build, when these glyphs are already in.
  const size_t glyphs = GlyphAtlas::Shared().GlyphCount();
  const float height1 = text.Quads()[0].max.y - text.Quads()[0].min.y;
  text.ForceMeshUpdate(1);
  EXPECT_EQ(GlyphAtlas::Shared().GlyphCount(), glyphs);
  // At twice the scale the bitmaps are new, but the glyphs keep their size in canvas units.
  text.ForceMeshUpdate(2);
  EXPECT_GT(GlyphAtlas::Shared().GlyphCount(), glyphs);
  const float height2 = text.Quads()[0].max.y - text.Quads()[0].min.y;
  EXPECT_NEAR(height1, height2, 1.0f);
}
