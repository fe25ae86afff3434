#pragma once
// Every key of the keyboard and the mouse buttons, by the names scripted input files and settings use
// ("Alpha1", "LeftShift", "W", "UpArrow", "Escape", "Mouse0"). Keys are layout-independent: a KeyCode
// names a physical position on a US keyboard, so W is the key above S whatever the layout prints on it.

#include <optional>
#include <string_view>

namespace eng {

// X(name) for every key, in enum order. One list feeds the enum and the name table.
#define ENG_KEY_CODE_LIST(X)                                                                             \
  X(None)                                                                                                \
  X(Backspace) X(Tab) X(Clear) X(Return) X(Pause) X(Escape) X(Space)                                    \
  X(Exclaim) X(DoubleQuote) X(Hash) X(Dollar) X(Percent) X(Ampersand) X(Quote) X(LeftParen)             \
  X(RightParen) X(Asterisk) X(Plus) X(Comma) X(Minus) X(Period) X(Slash)                                \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9)   \
  X(Colon) X(Semicolon) X(Less) X(Equals) X(Greater) X(Question) X(At)                                  \
  X(LeftBracket) X(Backslash) X(RightBracket) X(Caret) X(Underscore) X(BackQuote)                       \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) X(T)  \
  X(U) X(V) X(W) X(X) X(Y) X(Z)                                                                         \
  X(LeftCurlyBracket) X(Pipe) X(RightCurlyBracket) X(Tilde) X(Delete)                                   \
  X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8)   \
  X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply) X(KeypadMinus) X(KeypadPlus)             \
  X(KeypadEnter) X(KeypadEquals)                                                                        \
  X(UpArrow) X(DownArrow) X(RightArrow) X(LeftArrow) X(Insert) X(Home) X(End) X(PageUp) X(PageDown)     \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) X(F13) X(F14) X(F15)       \
  X(Numlock) X(CapsLock) X(ScrollLock) X(RightShift) X(LeftShift) X(RightControl) X(LeftControl)        \
  X(RightAlt) X(LeftAlt) X(RightCommand) X(LeftCommand) X(AltGr) X(Help) X(Print) X(SysReq) X(Break)    \
  X(Menu)                                                                                                \
  X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4) X(Mouse5) X(Mouse6)

enum class KeyCode : int {
#define ENG_KEY_CODE_ENUM(name) name,
  ENG_KEY_CODE_LIST(ENG_KEY_CODE_ENUM)
#undef ENG_KEY_CODE_ENUM
      Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);
// Mouse0 is the left button, Mouse1 the right, Mouse2 the middle one.
inline constexpr int kMouseButtonCount = 7;

// The name of a key as written in input files ("LeftShift"); "None" for values outside the enum.
std::string_view keyCodeName(KeyCode key);
// The key with that name, ignoring ASCII case; nullopt for an unknown name and for "Count".
std::optional<KeyCode> keyCodeFromName(std::string_view name);

// Mouse0..Mouse6 for buttons 0..6; None for others.
KeyCode mouseButtonKey(int button);
// 0..6 for Mouse0..Mouse6, -1 for every other key.
int mouseButtonOf(KeyCode key);

}  // namespace eng
