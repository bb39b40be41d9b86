/*
 * Declares the emoji bubble, the emoji types and the table that gives each type its text name. The
 * three hang together through the enum's numbers: a type picks its picture by position in the
 * list, and its name by its pair in the table.
 */
#pragma once
// An emoji bubble: the picture of its type from the template's list, one
// picture per type in the order of EmojiType. A type without a picture is an
// error of the template: it is logged and the bubble shows no emoji.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class Image;
}

namespace vandoly {

class EmojiSpeechBubbleSprite : public OverheadSpeechSprite {
 public:
  // The values run from 0 to 37 without a gap because each is a position in emojiSprites: Hearts
  // is 2 and takes the third picture. Inserting or renumbering a type shifts the pictures of those
  // after it, so a new one belongs at the end, with its picture last in the list.
  enum class EmojiType {
    Scared = 0,
    Angry = 1,
    Hearts = 2,
    Happy = 3,
    HeartsBlowKiss = 4,
    LaughHard = 5,
    AngrySwearing = 6,
    Content = 7,
    Sleep = 8,
    Crying = 9,
    ExclamationMark = 10,
    IceCream = 11,
    Heart = 12,
    Shhh = 13,
    SadTear = 14,
    BrokenHeart = 15,
    Dog = 16,
    Run = 17,
    Soccer = 18,
    Fire = 19,
    StarEyes = 20,
    Ring = 21,
    QuestionMark = 22,
    Sneeze = 23,
    MusicNote = 24,
    Baby = 25,
    Meditate = 26,
    Hungry = 27,
    Sick = 28,
    Apple = 29,
    Freezing = 30,
    Box = 31,
    Uncertain = 32,
    Checkmark = 33,
    Warning = 34,
    PlateAndFork = 35,
    WaterDrops = 36,
    Thermometer = 37
  };

  // When unset, onStart stops after the base class's part and picks no picture.
  engine::Ref<engine::Image> emojiImage;
  // Read in onStart, so it has to be set before then to choose the picture.
  EmojiType emojiType = EmojiType::Scared;
  std::vector<std::string> emojiSprites;  // indexed by EmojiType

  void onStart() override;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::EmojiSpeechBubbleSprite::EmojiType> {
  using E = vandoly::EmojiSpeechBubbleSprite::EmojiType;
  // The size is written out and must grow with the enum. A pair too many does not compile, but one
  // too few does: the last entry then holds a null name and the value 0, which is Scared.
  static constexpr std::array<std::pair<const char*, E>, 38> names{
      {{"Scared", E::Scared},
       {"Angry", E::Angry},
       {"Hearts", E::Hearts},
       {"Happy", E::Happy},
       {"HeartsBlowKiss", E::HeartsBlowKiss},
       {"LaughHard", E::LaughHard},
       {"AngrySwearing", E::AngrySwearing},
       {"Content", E::Content},
       {"Sleep", E::Sleep},
       {"Crying", E::Crying},
       {"ExclamationMark", E::ExclamationMark},
       {"IceCream", E::IceCream},
       {"Heart", E::Heart},
       {"Shhh", E::Shhh},
       {"SadTear", E::SadTear},
       {"BrokenHeart", E::BrokenHeart},
       {"Dog", E::Dog},
       {"Run", E::Run},
       {"Soccer", E::Soccer},
       {"Fire", E::Fire},
       {"StarEyes", E::StarEyes},
       {"Ring", E::Ring},
       {"QuestionMark", E::QuestionMark},
       {"Sneeze", E::Sneeze},
       {"MusicNote", E::MusicNote},
       {"Baby", E::Baby},
       {"Meditate", E::Meditate},
       {"Hungry", E::Hungry},
       {"Sick", E::Sick},
       {"Apple", E::Apple},
       {"Freezing", E::Freezing},
       {"Box", E::Box},
       {"Uncertain", E::Uncertain},
       {"Checkmark", E::Checkmark},
       {"Warning", E::Warning},
       {"PlateAndFork", E::PlateAndFork},
       {"WaterDrops", E::WaterDrops},
       {"Thermometer", E::Thermometer}}};
};
}  // namespace engine
