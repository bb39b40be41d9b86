#pragma once
// A game scene's feedback corner: the stored feature settings (a stand-in
// object, switches set by each test) and the sound manager made from the
// sample content, over an in-memory preference store.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/services/PreferenceStore.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/FeatureFlags.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class FeedbackTest : public engine::testing::WorldTest {
 protected:
  FeedbackTest();
  ~FeedbackTest() override;

  // The cached source of a sound of the manager; null before its first use.
  engine::AudioSource* sourceOf(const std::string& soundName) const;
  // How many audio sources the object carries.
  static int sourceCount(const engine::SceneObject& obj);

  FeatureFlags* flags = nullptr;
  AudioManager* audio = nullptr;
};

}  // namespace vandoly::testing
