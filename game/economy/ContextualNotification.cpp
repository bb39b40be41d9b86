/*
 * Replaces emoji tokens in a notification text in one pass from left to right, copying the plain
 * text between them unchanged.
 */
#include "game/economy/ContextualNotification.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly {

// Built on the first call and shared from then on. Keys and values are views of string literals,
// which live as long as the program.
const std::unordered_map<std::string_view, std::string_view>& ContextualNotification::emojiNameMap() {
  static const std::unordered_map<std::string_view, std::string_view> map = {
      {"smile", "😊"},      {"heart", "❤️"},     {"brokenheart", "💔"}, {"laughhard", "😂"}, {"shush", "🤫"},
      {"think", "🤔"},      {"kiss", "💋"},      {"angry", "😡"},       {"apple", "🍎"},     {"surprised", "😲"},
      {"scared", "😱"},     {"run", "🏃"},       {"leg", "🦵"},         {"sad", "😔"},       {"rain", "🌧"},
      {"facepalm", "🤦"},   {"handwave", "👋"},  {"ear", "👂"},         {"car", "🚗"},       {"pointfinger", "👉"},
      {"lightning", "⚡"},  {"dog", "🐕"},       {"dogface", "🐶"},     {"cat", "🐈"},       {"catface", "🐱"},
      {"tennisball", "🎾"}, {"deer", "🦌"},      {"pizza", "🍕"},       {"fight", "🤜👊🤛"}, {"elephant", "🐘"},
      {"dino", "🦕"},       {"wolf", "🐺"},      {"tiger", "🐅"},       {"leopard", "🐆"},   {"mouse", "🐁"},
      {"panda", "🐼"},      {"bunny", "🐰"},     {"bear", "🐻"},        {"squirt", "💦"},    {"moon", "🌘"},
  };
  return map;
}

// "#smile see you #heart" becomes "😊 see you ❤️": the space that ends a name is kept. "#dog#cat"
// gives two emoji with nothing between them.
std::string ContextualNotification::getTextWithEmojis() const {
  std::string result;
  result.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t hash = text.find('#', at);
    result.append(text, at, hash == std::string::npos ? std::string::npos : hash - at);
    if (hash == std::string::npos) break;
    const size_t nameStart = hash + 1;
    // Only a space or '#' ends a name, so "#heart!" looks up "heart!" and finds nothing. A lone
    // '#' gives an empty name, which is also logged and dropped.
    size_t nameEnd = text.find_first_of(" #", nameStart);
    if (nameEnd == std::string::npos) nameEnd = text.size();
    const std::string_view name = std::string_view(text).substr(nameStart, nameEnd - nameStart);
    const auto& map = emojiNameMap();
    if (auto found = map.find(name); found != map.end())
      result.append(found->second);
    else
      engine::Log::error("ERROR! Smiley not found! " + std::string(name) + " Notification: " + text);
    // Continues at the delimiter, not after it: a space is copied as text and a '#' opens the next
    // token. nameEnd lies beyond the '#' just handled, so the loop always advances.
    at = nameEnd;
  }
  return result;
}

namespace {

const engine::TypeRegistration<ContextualNotification, engine::Behaviour> registration("ContextualNotification",
                                                                                      [](auto& t) {
  t.field("text", &ContextualNotification::text);
});

}  // namespace
}  // namespace vandoly
