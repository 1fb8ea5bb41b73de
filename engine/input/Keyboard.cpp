/*
 * Gives each key of a fixed table a button control and keeps an extra "anyKey" control up to date.
 * The constructor builds the controls and files them by scancode; SetKey looks one up, writes it
 * and counts the keys held, from which anyKey follows. A scancode without a control is ignored.
 */
#include "engine/input/Keyboard.h"

namespace Engine {
namespace {

// One row ties a physical key to the name of its control.
struct KeyName {
  SDL_Scancode code;
  const char* name;
  // ControlUsage bits, joined with |; 0 when the key has no special role.
  uint32_t usages;
};

// Scancodes name positions, not printed letters: on a French layout the key printed A sits at
// SDL_SCANCODE_Q and so drives "q". Both enter keys share SUBMIT, while escape carries two usages
// at once. A scancode must appear once, since a second row would replace its entry in m_Keys.
constexpr KeyName KEYS[] = {
    {SDL_SCANCODE_SPACE, "space", 0},
    {SDL_SCANCODE_RETURN, "enter", ControlUsage::SUBMIT},
    {SDL_SCANCODE_TAB, "tab", 0},
    {SDL_SCANCODE_GRAVE, "backquote", 0},
    {SDL_SCANCODE_APOSTROPHE, "quote", 0},
    {SDL_SCANCODE_SEMICOLON, "semicolon", 0},
    {SDL_SCANCODE_COMMA, "comma", 0},
    {SDL_SCANCODE_PERIOD, "period", 0},
    {SDL_SCANCODE_SLASH, "slash", 0},
    {SDL_SCANCODE_BACKSLASH, "backslash", 0},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket", 0},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket", 0},
    {SDL_SCANCODE_MINUS, "minus", 0},
    {SDL_SCANCODE_EQUALS, "equals", 0},
    {SDL_SCANCODE_A, "a", 0}, {SDL_SCANCODE_B, "b", 0}, {SDL_SCANCODE_C, "c", 0}, {SDL_SCANCODE_D, "d", 0},
    {SDL_SCANCODE_E, "e", 0}, {SDL_SCANCODE_F, "f", 0}, {SDL_SCANCODE_G, "g", 0}, {SDL_SCANCODE_H, "h", 0},
    {SDL_SCANCODE_I, "i", 0}, {SDL_SCANCODE_J, "j", 0}, {SDL_SCANCODE_K, "k", 0}, {SDL_SCANCODE_L, "l", 0},
    {SDL_SCANCODE_M, "m", 0}, {SDL_SCANCODE_N, "n", 0}, {SDL_SCANCODE_O, "o", 0}, {SDL_SCANCODE_P, "p", 0},
    {SDL_SCANCODE_Q, "q", 0}, {SDL_SCANCODE_R, "r", 0}, {SDL_SCANCODE_S, "s", 0}, {SDL_SCANCODE_T, "t", 0},
    {SDL_SCANCODE_U, "u", 0}, {SDL_SCANCODE_V, "v", 0}, {SDL_SCANCODE_W, "w", 0}, {SDL_SCANCODE_X, "x", 0},
    {SDL_SCANCODE_Y, "y", 0}, {SDL_SCANCODE_Z, "z", 0},
    {SDL_SCANCODE_1, "1", 0}, {SDL_SCANCODE_2, "2", 0}, {SDL_SCANCODE_3, "3", 0}, {SDL_SCANCODE_4, "4", 0},
    {SDL_SCANCODE_5, "5", 0}, {SDL_SCANCODE_6, "6", 0}, {SDL_SCANCODE_7, "7", 0}, {SDL_SCANCODE_8, "8", 0},
    {SDL_SCANCODE_9, "9", 0}, {SDL_SCANCODE_0, "0", 0},
    {SDL_SCANCODE_LSHIFT, "leftShift", 0},
    {SDL_SCANCODE_RSHIFT, "rightShift", 0},
    {SDL_SCANCODE_LALT, "leftAlt", 0},
    {SDL_SCANCODE_RALT, "rightAlt", 0},
    {SDL_SCANCODE_LCTRL, "leftCtrl", 0},
    {SDL_SCANCODE_RCTRL, "rightCtrl", 0},
    {SDL_SCANCODE_LGUI, "leftMeta", 0},
    {SDL_SCANCODE_RGUI, "rightMeta", 0},
    {SDL_SCANCODE_APPLICATION, "contextMenu", 0},
    {SDL_SCANCODE_ESCAPE, "escape", ControlUsage::CANCEL | ControlUsage::BACK},
    {SDL_SCANCODE_LEFT, "leftArrow", 0},
    {SDL_SCANCODE_RIGHT, "rightArrow", 0},
    {SDL_SCANCODE_UP, "upArrow", 0},
    {SDL_SCANCODE_DOWN, "downArrow", 0},
    {SDL_SCANCODE_BACKSPACE, "backspace", 0},
    {SDL_SCANCODE_PAGEDOWN, "pageDown", 0},
    {SDL_SCANCODE_PAGEUP, "pageUp", 0},
    {SDL_SCANCODE_HOME, "home", 0},
    {SDL_SCANCODE_END, "end", 0},
    {SDL_SCANCODE_INSERT, "insert", 0},
    {SDL_SCANCODE_DELETE, "delete", 0},
    {SDL_SCANCODE_CAPSLOCK, "capsLock", 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, "numLock", 0},
    {SDL_SCANCODE_PRINTSCREEN, "printScreen", 0},
    {SDL_SCANCODE_SCROLLLOCK, "scrollLock", 0},
    {SDL_SCANCODE_PAUSE, "pause", 0},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter", ControlUsage::SUBMIT},
    {SDL_SCANCODE_KP_DIVIDE, "numpadDivide", 0},
    {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply", 0},
    {SDL_SCANCODE_KP_PLUS, "numpadPlus", 0},
    {SDL_SCANCODE_KP_MINUS, "numpadMinus", 0},
    {SDL_SCANCODE_KP_PERIOD, "numpadPeriod", 0},
    {SDL_SCANCODE_KP_EQUALS, "numpadEquals", 0},
    {SDL_SCANCODE_KP_0, "numpad0", 0}, {SDL_SCANCODE_KP_1, "numpad1", 0}, {SDL_SCANCODE_KP_2, "numpad2", 0},
    {SDL_SCANCODE_KP_3, "numpad3", 0}, {SDL_SCANCODE_KP_4, "numpad4", 0}, {SDL_SCANCODE_KP_5, "numpad5", 0},
    {SDL_SCANCODE_KP_6, "numpad6", 0}, {SDL_SCANCODE_KP_7, "numpad7", 0}, {SDL_SCANCODE_KP_8, "numpad8", 0},
    {SDL_SCANCODE_KP_9, "numpad9", 0},
    {SDL_SCANCODE_F1, "f1", 0}, {SDL_SCANCODE_F2, "f2", 0}, {SDL_SCANCODE_F3, "f3", 0}, {SDL_SCANCODE_F4, "f4", 0},
    {SDL_SCANCODE_F5, "f5", 0}, {SDL_SCANCODE_F6, "f6", 0}, {SDL_SCANCODE_F7, "f7", 0}, {SDL_SCANCODE_F8, "f8", 0},
    {SDL_SCANCODE_F9, "f9", 0}, {SDL_SCANCODE_F10, "f10", 0}, {SDL_SCANCODE_F11, "f11", 0},
    {SDL_SCANCODE_F12, "f12", 0},
};

}  // namespace

Keyboard::Keyboard() : InputDevice("Keyboard", "Keyboard") {
  m_AnyKey = &AddControl("anyKey", ControlKind::Button);
  // m_Keys is indexed by scancode, not by table row; anyKey is kept apart and is not counted as a
  // key.
  for (const KeyName& k : KEYS) m_Keys[k.code] = &AddControl(k.name, ControlKind::Button, k.usages);
}

bool Keyboard::SetKey(SDL_Scancode scancode, bool down) {
  InputControl* key = Key(scancode);
  // A repeated state stops here. Without this check a second press of a held key would be counted
  // twice and one release would leave anyKey down.
  if (!key || key->IsPressed() == down) return false;
  key->Write(down ? 1.0f : 0.0f);
  // With two keys down the count is 2; releasing one leaves 1 and anyKey stays pressed, releasing
  // the other gives 0 and lets it go.
  m_PressedCount += down ? 1 : -1;
  // A count of -1 would turn the next press into 0 and leave anyKey up while a key is held.
  if (m_PressedCount < 0) m_PressedCount = 0;
  m_AnyKey->Write(m_PressedCount > 0 ? 1.0f : 0.0f);
  return true;
}

}  // namespace Engine
