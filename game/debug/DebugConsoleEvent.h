#pragma once
// One line typed into the debug console, split into words, with a cursor for
// reading it as a small command: `isString("load") && andInt()` then
// `popInt()` reads "load 12" as 12. Made per Return and handed to the
// console's listeners; nothing in the game interprets it.
#include <string>
#include <vector>

namespace vandoly {

class DebugConsoleEvent {
 public:
  // Split at every white-space character: two in a row leave an empty word
  // between them, and an empty line is one empty word.
  explicit DebugConsoleEvent(const std::string& line);

  std::vector<std::string> words;
  int iteratedIndex = 0;  // the parse cursor, an index into `words`

  // Cursor to 0, then andInt().
  bool isInt();
  // True, and the cursor past it, when the word at the cursor is a whole
  // 32-bit integer; false, the cursor left, otherwise or past the last word.
  bool andInt();
  // The integer just before the cursor (the one andInt accepted), the cursor
  // moved back onto it. Throws std::invalid_argument when there is none.
  int popInt();
  // The word at `index` as an integer; std::invalid_argument when it is
  // outside the words or not a whole 32-bit integer.
  int getInt(int index) const;
  // Cursor to 0, then andString(text).
  bool isString(const std::string& text);
  // Past the last word: false. Otherwise the cursor moves on, match or not,
  // and the answer is whether the word it passed equals `text`.
  bool andString(const std::string& text);
  // True, the cursor set past them, when the first words equal `strings`
  // one by one; false, the cursor left, otherwise.
  bool isStrings(const std::vector<std::string>& strings);
  // The words from the cursor on, each followed by one space; the cursor
  // goes back to 0.
  std::string remainingText();

 private:
  bool atEnd() const { return iteratedIndex < 0 || iteratedIndex >= static_cast<int>(words.size()); }
};

}  // namespace vandoly
