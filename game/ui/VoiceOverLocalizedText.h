#pragma once
// Speaks the entry a localised text shows: the voice-over clip named by the
// entry's key name plays once per key, so a rebinding of the same entry or a
// language change (same key, new text) says nothing new.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedStringBinder;
}

namespace vandoly {

class VoiceOverLocalizedText : public engine::Behaviour {
 public:
  engine::Ref<engine::LocalizedStringBinder> localizeStringEvent;
  std::string lastPlayedKey;

  void onCreate() override;

 private:
  void handleStringUpdated(std::string updated);
  void playEntryKey();
};

}  // namespace vandoly
