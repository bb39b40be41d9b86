/*
 * Sets up and tears down the shared state of the feedback tests, and looks up the audio sources
 * that the sound manager creates.
 */
#include "tests/game/feedback/FeedbackTest.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/content/Resources.h"
#include "game/feedback/Constants.h"

namespace vandoly::testing {

FeedbackTest::FeedbackTest() {
  // The in-memory store goes in before the components are made, so they cannot touch stored
  // preferences.
  engine::Preferences::use(engine::PreferenceStore::inMemory());
  flags = makeObject("FeatureFlags").addComponent<FeatureFlags>();
  auto* manager = engine::Resources::load<AudioManager>("Feedback/AudioManager");
  // Throws because gtest's fatal assertions cannot be used in a constructor.
  if (!manager) throw std::runtime_error("the sample sound manager did not load");
  audio = engine::instantiate(*manager);
}

FeedbackTest::~FeedbackTest() {
  // This switch is static and outlives the fixture, so a test that turns it off would affect the
  // next one.
  Tessmo::Constants::hapticsEnabled = true;
  engine::Preferences::close();
}

engine::AudioSource* FeedbackTest::sourceOf(const std::string& soundName) const {
  for (const auto& sound : audio->sounds)
    if (sound && sound->name == soundName) return sound->source.get();
  return nullptr;
}

int FeedbackTest::sourceCount(const engine::SceneObject& obj) {
  return static_cast<int>(obj.getComponents<engine::AudioSource>().size());
}

}  // namespace vandoly::testing
