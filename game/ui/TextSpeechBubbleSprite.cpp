/*
 * Lays out a bubble's message and sizes its background to it. setMessage shows the fallback at
 * once and points the binder at an entry; the string the binder delivers comes back through
 * onUpdateString. Both paths end in updateText, which breaks the line, picks the font size and
 * only then measures the width.
 */
#include "game/ui/TextSpeechBubbleSprite.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"

namespace vandoly {

// Breaks before the first word whose middle reaches half the message. "Hello brave new world" has
// 21 characters, so half is 10: "Hello" reaches 3, "brave" 9 and "new" 14, which gives "Hello
// brave" above "new world".
std::string TextSpeechBubbleSprite::withLineBreak(std::string_view message, bool allowAutomaticLineBreak) {
  const int length = StringUtils::characterCount(message);
  // A message returned here keeps its own spaces and line breaks; a longer one is rebuilt from its
  // words with single separators.
  if (length <= kShortMessage || (!allowAutomaticLineBreak && length <= kLongMessage)) return std::string(message);
  std::vector<std::string_view> words;
  size_t start = 0;
  // Runs one step past the end so that the last word is stored too. Spaces in a row give no empty
  // words, because i must be past start.
  for (size_t i = 0; i <= message.size(); ++i) {
    if (i < message.size() && message[i] != ' ' && message[i] != '\n') continue;
    if (i > start) words.push_back(message.substr(start, i - start));
    start = i + 1;
  }
  const int half = length / 2;
  int sum = 0;
  bool broken = false;
  std::string joined;
  for (size_t i = 0; i < words.size(); ++i) {
    const int wordLength = StringUtils::characterCount(words[i]);
    const bool breakHere = !broken && (wordLength + 1) / 2 + sum >= half;
    // Set even for the first word, which has no separator before it. If that word already reaches
    // the middle, as a single long word does, the message stays on one line.
    if (breakHere) broken = true;
    if (i > 0) joined += breakHere ? '\n' : ' ';
    joined += words[i];
    sum += wordLength + 1;
  }
  return joined;
}

void TextSpeechBubbleSprite::onCreate() {
  OverheadSpeechSprite::onCreate();
  // Read before updateText can set the two-line size. Without a text it stays 0, which updateText
  // takes as "no size known".
  if (text) originalFontSize = static_cast<float>(text->fontSize);
}

void TextSpeechBubbleSprite::onActivate() {
  if (localizeStringEvent) localizeStringEvent->onStringUpdated.add(this, &TextSpeechBubbleSprite::onUpdateString);
}

void TextSpeechBubbleSprite::onDeactivate() {
  if (localizeStringEvent)
    localizeStringEvent->onStringUpdated.remove(this, &TextSpeechBubbleSprite::onUpdateString);
}

void TextSpeechBubbleSprite::setMessage(const std::string& table, std::int64_t keyId, const std::string& fallback) {
  message = fallback;
  if (text) text->setText(fallback);
  if (keyId == 0) {
    if (localizeStringEvent) localizeStringEvent->setEnabled(false);
    updateText();
    return;
  }
  // The fallback is laid out before the binder is pointed at the entry, so the bubble has a
  // fitting size while the entry is on its way.
  updateText();
  if (localizeStringEvent) {
    localizeStringEvent->setLocalizedString({table, keyId});
    localizeStringEvent->setEnabled(true);
  }
}

void TextSpeechBubbleSprite::onUpdateString(std::string s) {
  message = std::move(s);
  updateText();
}

void TextSpeechBubbleSprite::updateText() {
  message = withLineBreak(message, allowAutomaticLineBreak);
  engine::Text* shown = text.get();
  if (!shown) return;
  shown->setText(message);
  if (message.find('\n') != std::string::npos)
    shown->fontSize = kTwoLineFontSize;
  else if (originalFontSize > 0.0f)
    shown->fontSize = static_cast<int>(originalFontSize);
  // Has to come after the text and font size are set, since the preferred width depends on both. A
  // width of 200 gives a background of 275; its height is kept.
  if (bg) {
    engine::RectTransform& background = engine::RectTransform::of(bg->object());
    background.setSizeDelta({shown->preferredWidth() + kBackgroundMargin, background.sizeDelta().y});
  }
}

namespace {

const engine::TypeRegistration<TextSpeechBubbleSprite, OverheadSpeechSprite> registration(
    "TextSpeechBubbleSprite", [](auto& t) {
      t.field("bg", &TextSpeechBubbleSprite::bg)
          .field("text", &TextSpeechBubbleSprite::text)
          .field("localizeStringEvent", &TextSpeechBubbleSprite::localizeStringEvent)
          .field("message", &TextSpeechBubbleSprite::message)
          .field("allowAutomaticLineBreak", &TextSpeechBubbleSprite::allowAutomaticLineBreak);
    });

}  // namespace
}  // namespace vandoly
