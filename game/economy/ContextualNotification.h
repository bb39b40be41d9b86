#pragma once
// A level-list entry's notification text. Emoji are written as tokens, a '#'
// and a name ("#smile see you #heart"), which getTextWithEmojis replaces.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Behaviour.h"

namespace vandoly {

class ContextualNotification : public engine::Behaviour {
 public:
  static const std::unordered_map<std::string_view, std::string_view>& emojiNameMap();

  std::string text;

  // A token ends at the next space or '#'; an unknown name is dropped, logged.
  std::string getTextWithEmojis() const;
};

}  // namespace vandoly
