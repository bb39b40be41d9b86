#pragma once
// The keys of a desktop keyboard, by name. The names are what input files and
// content use ("Return", "RightShift", "K"); `keyCodeFromName` matches them
// without regard to case, so "k" is K.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// One list gives the enumeration and its name table.
#define VANDOLY_KEY_CODES(ENTRY)                                                                               \
  ENTRY(None) ENTRY(Backspace) ENTRY(Tab) ENTRY(Return) ENTRY(Escape) ENTRY(Space) ENTRY(Delete)               \
  ENTRY(Insert) ENTRY(Home) ENTRY(End) ENTRY(PageUp) ENTRY(PageDown) ENTRY(UpArrow) ENTRY(DownArrow)           \
  ENTRY(LeftArrow) ENTRY(RightArrow) ENTRY(Alpha0) ENTRY(Alpha1) ENTRY(Alpha2) ENTRY(Alpha3) ENTRY(Alpha4)     \
  ENTRY(Alpha5) ENTRY(Alpha6) ENTRY(Alpha7) ENTRY(Alpha8) ENTRY(Alpha9) ENTRY(A) ENTRY(B) ENTRY(C) ENTRY(D)    \
  ENTRY(E) ENTRY(F) ENTRY(G) ENTRY(H) ENTRY(I) ENTRY(J) ENTRY(K) ENTRY(L) ENTRY(M) ENTRY(N) ENTRY(O)           \
  ENTRY(P) ENTRY(Q) ENTRY(R) ENTRY(S) ENTRY(T) ENTRY(U) ENTRY(V) ENTRY(W) ENTRY(X) ENTRY(Y) ENTRY(Z)           \
  ENTRY(F1) ENTRY(F2) ENTRY(F3) ENTRY(F4) ENTRY(F5) ENTRY(F6) ENTRY(F7) ENTRY(F8) ENTRY(F9) ENTRY(F10)         \
  ENTRY(F11) ENTRY(F12) ENTRY(Minus) ENTRY(Equals) ENTRY(Plus) ENTRY(Comma) ENTRY(Period) ENTRY(Slash)         \
  ENTRY(Backslash) ENTRY(Semicolon) ENTRY(Quote) ENTRY(BackQuote) ENTRY(LeftBracket) ENTRY(RightBracket)       \
  ENTRY(Keypad0) ENTRY(Keypad1) ENTRY(Keypad2) ENTRY(Keypad3) ENTRY(Keypad4) ENTRY(Keypad5) ENTRY(Keypad6)     \
  ENTRY(Keypad7) ENTRY(Keypad8) ENTRY(Keypad9) ENTRY(KeypadEnter) ENTRY(KeypadPlus) ENTRY(KeypadMinus)         \
  ENTRY(KeypadMultiply) ENTRY(KeypadDivide) ENTRY(KeypadPeriod) ENTRY(LeftShift) ENTRY(RightShift)             \
  ENTRY(LeftControl) ENTRY(RightControl) ENTRY(LeftAlt) ENTRY(RightAlt) ENTRY(LeftCommand)                     \
  ENTRY(RightCommand)

#define VANDOLY_KEY_ENUM(name) name,
enum class KeyCode { VANDOLY_KEY_CODES(VANDOLY_KEY_ENUM) };
#undef VANDOLY_KEY_ENUM

#define VANDOLY_KEY_COUNT(name) +1
inline constexpr int kKeyCodeCount = 0 VANDOLY_KEY_CODES(VANDOLY_KEY_COUNT);
#undef VANDOLY_KEY_COUNT

template <>
struct EnumNames<KeyCode> {
#define VANDOLY_KEY_NAME(name) std::pair<const char*, KeyCode>{#name, KeyCode::name},
  static constexpr std::array<std::pair<const char*, KeyCode>, kKeyCodeCount> names{
      {VANDOLY_KEY_CODES(VANDOLY_KEY_NAME)}};
#undef VANDOLY_KEY_NAME
};

// The key of a name, case-insensitively; empty for an unknown name.
std::optional<KeyCode> keyCodeFromName(std::string_view name);
// The name of a key as written in input files ("RightShift").
const char* keyName(KeyCode key);

}  // namespace engine
