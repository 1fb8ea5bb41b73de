#pragma once
// Rich-text markup of labels. Tags apply to the text after them until closed:
//   <color=#RRGGBB> or <color=#RRGGBBAA> (also #RGB, #RGBA and a few names) ... </color>
//   <size=N> (canvas units), <size=N%> (of the label's size), <size=+N>/<size=-N> ... </size>
//   <sprite=N>  the N-th icon of the label's sprite asset, inline
//   <br>        a line break
// Each closing tag ends the latest open tag of its own kind, so "<color=#FFFFFF><size=40>x
// </color></size>" closes cleanly. A closing tag with nothing open is dropped; anything else
// between angle brackets that is not one of these tags stays in the text as written.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine::UI {

struct RichTextElement {
  char32_t character = 0;  // 0 for an inline sprite
  int sprite = -1;
  float size = 0;          // canvas units, for the label's size given to the parser
  bool hasColor = false;   // false: the label's own colour
  Color color;
};

class RichTextParser {
 public:
  // Replaces `out` with the elements of `text` (UTF-8; bad bytes read as U+FFFD). With
  // `richText` off every character is literal.
  void Parse(std::string_view text, float baseSize, bool richText, std::vector<RichTextElement>& out);

 private:
  bool TryTag(std::string_view tag, float baseSize, std::vector<RichTextElement>& out);

  std::vector<Color> m_Colors;
  std::vector<float> m_Sizes;
};

// Decodes the code point at `at` and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& at);

}  // namespace Engine::UI
