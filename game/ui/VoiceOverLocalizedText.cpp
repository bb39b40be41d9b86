/*
 * Plays a voice-over whenever the binder on the same object reports a string whose key differs
 * from the last one. Both the creation step and the update event lead to playEntryKey, which does
 * the filtering.
 */
#include "game/ui/VoiceOverLocalizedText.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/LocalizedStringBinder.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<VoiceOverLocalizedText, engine::Behaviour> registration(
    "VoiceOverLocalizedText", [](auto& t) {
      t.field("localizeStringEvent", &VoiceOverLocalizedText::localizeStringEvent)
          .field("lastPlayedKey", &VoiceOverLocalizedText::lastPlayedKey);
    });

}  // namespace

void VoiceOverLocalizedText::onCreate() {
  localizeStringEvent = object().getComponent<engine::LocalizedStringBinder>();
  if (engine::LocalizedStringBinder* binder = localizeStringEvent.get())
    binder->onStringUpdated.add(this, &VoiceOverLocalizedText::handleStringUpdated);
  // Covers a string that was already bound before the handler was added.
  playEntryKey();
}

void VoiceOverLocalizedText::handleStringUpdated(std::string) { playEntryKey(); }

void VoiceOverLocalizedText::playEntryKey() {
  engine::LocalizedStringBinder* binder = localizeStringEvent.get();
  if (!binder || binder->localizedString().keyId <= 0) return;
  std::string key;
  // A failed key lookup is logged and leaves lastPlayedKey alone, so the next update tries again.
  try {
    key = binder->entryKeyName();
  } catch (const std::exception& e) {
    engine::Log::error(e.what());
    return;
  }
  if (key.empty() || key == lastPlayedKey) return;
  // Recorded before the AudioManager check, so a key met without one still counts as played.
  lastPlayedKey = key;
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playVoiceOver(key, &object());
}

}  // namespace vandoly
