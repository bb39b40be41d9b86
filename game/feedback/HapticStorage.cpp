/*
 * Moves haptic tuning values between the preference store, the registrations in memory and the
 * live HapticsConstants. The table kTunedValues ties each value's key name to its two places in
 * memory, and the load, save and assign loops run over it. getInstance builds the storage and
 * fills the presets, setIndex selects one and makes it live, and saveHapticValues carries the live
 * values back to the store.
 */
#include "game/feedback/HapticStorage.h"

#include <algorithm>
#include <array>

#include "engine/services/PreferenceStore.h"
#include "game/feedback/HapticsConstants.h"

namespace vandoly {
namespace {

using Registration = HapticStorage::Registration;

// The six values of a preset: their stored field name, their place in a
// registration and in the live constants.
struct TunedValue {
  // Part of the preference key, so values stored under an earlier name are no longer found once it
  // is changed.
  const char* name;
  // A pointer to member, so one table serves every registration; `live` is a plain pointer because
  // the constants exist once.
  float Registration::*preset;
  float* live;
};

// The order must match the columns of kDefaultPresets, since initializeDefaultHaptics pairs the
// two by position.
const std::array<TunedValue, 6> kTunedValues{{
    {"hapticIntensityScale", &Registration::hapticIntensityScale, &HapticsConstants::hapticIntensityScale},
    {"hapticSharpnessScale", &Registration::hapticSharpnessScale, &HapticsConstants::hapticSharpnessScale},
    {"hapticIntensityRangeScale", &Registration::hapticIntensityRangeScale,
     &HapticsConstants::hapticIntensityRangeScale},
    {"hapticSharpnessRangeScale", &Registration::hapticSharpnessRangeScale,
     &HapticsConstants::hapticSharpnessRangeScale},
    {"hapticProgressChangeDelta", &Registration::hapticProgressChangeDelta,
     &HapticsConstants::hapticProgressChangeDelta},
    {"hapticMaxProgressBacklog", &Registration::hapticMaxProgressBacklog,
     &HapticsConstants::hapticMaxProgressBacklog},
}};

// Intensity, sharpness, intensity range, sharpness range, change delta, max backlog.
constexpr std::array<std::array<float, 6>, 8> kDefaultPresets{{
    {0.212f, 0.215f, 0.246f, 0.197f, 0.006f, 0.087f},
    {0.227f, 0.417f, 0.218f, 0.193f, 0.016f, 0.08f},
    {0.246f, 0.206f, 0.193f, 0.192f, 0.011f, 0.1f},
    {0.504f, 0.005f, 0.0f, 0.391f, 0.015f, 0.108f},
    {0.268f, 0.281f, 0.255f, 0.24f, 0.008f, 0.039f},
    {0.52f, 0.255f, 0.169f, 0.184f, 0.04f, 0.08f},
    {0.4f, 0.279f, 0.342f, 0.327f, 0.018f, 0.084f},
    {0.333f, 0.27f, 0.32f, 0.16f, 0.007f, 0.022f},
}};

}  // namespace

// ---- one preset ----

void Registration::assignFromConstants() {
  for (const TunedValue& v : kTunedValues) this->*v.preset = *v.live;
}

void Registration::assignToConstants() const {
  for (const TunedValue& v : kTunedValues) *v.live = this->*v.preset;
}

void Registration::load() {
  for (const TunedValue& v : kTunedValues) this->*v.preset = loadValue(v.name);
}

void Registration::save() const {
  for (const TunedValue& v : kTunedValues) saveValue(v.name, this->*v.preset);
}

// The index must be set before load or save: a new Registration still at index 0 would read and
// write preset 0's values.
std::string Registration::key(const std::string& name) const { return "Haptic" + name + std::to_string(index); }

float Registration::loadValue(const std::string& name) const { return engine::Preferences::getFloat(key(name), 0.0f); }

void Registration::saveValue(const std::string& name, float value) const {
  engine::Preferences::setFloat(key(name), value);
}

// ---- the storage ----

HapticStorage& HapticStorage::getInstance() {
  if (!instance) {
    instance = std::make_unique<HapticStorage>();
    // Runs only on the call that creates the instance, so later calls leave the registrations as
    // they are.
    instance->initializeDefaultHaptics();
  }
  return *instance;
}

// A default fills only a value that is not stored: a preset a tester tuned
// and saved in an earlier run is what the tuning screen shows and what
// selecting it loads.
void HapticStorage::initializeDefaultHaptics() {
  for (size_t i = 0; i < kDefaultPresets.size(); ++i) {
    Registration& preset = getRegistrationByIndex(static_cast<int>(i));
    for (size_t f = 0; f < kTunedValues.size(); ++f) {
      const TunedValue& v = kTunedValues[f];
      const std::string key = preset.key(v.name);
      // Tested for each value, not for the preset as a whole: if just one of preset 2's six keys
      // is stored, that one is read and the other five are filled with defaults and written.
      if (engine::Preferences::hasKey(key)) {
        preset.*v.preset = preset.loadValue(v.name);
      } else {
        preset.*v.preset = kDefaultPresets[i][f];
        preset.saveValue(v.name, preset.*v.preset);
      }
    }
  }
}

void HapticStorage::registerPreset(int presetIndex, float intensity, float sharpness, float intensityRange,
                                   float sharpnessRange, float progressChangeDelta, float progressBacklog) {
  Registration& preset = getRegistrationByIndex(presetIndex);
  preset.hapticIntensityScale = intensity;
  preset.hapticSharpnessScale = sharpness;
  preset.hapticIntensityRangeScale = intensityRange;
  preset.hapticSharpnessRangeScale = sharpnessRange;
  preset.hapticProgressChangeDelta = progressChangeDelta;
  preset.hapticMaxProgressBacklog = progressBacklog;
  // The values reach the preset and the store only; the live constants follow when the preset is
  // loaded, for example by setIndex.
  preset.save();
}

HapticStorage::Registration& HapticStorage::getRegistrationByIndex(int presetIndex) {
  auto last = std::find_if(registrations.rbegin(), registrations.rend(),
                           [&](const Registration& r) { return r.index == presetIndex; });
  if (last != registrations.rend()) return *last;
  // The result refers into the vector, and appending another preset may move its elements, so a
  // caller must not keep it across a call that can add one.
  Registration& added = registrations.emplace_back();
  added.index = presetIndex;
  return added;
}

// Selecting an unknown index also registers it: with nothing stored for 9, all six values load as
// 0, the live scales become 0 as well, and getMaxIndex returns at least 9.
void HapticStorage::setIndex(int presetIndex) {
  index = presetIndex;
  loadHapticValues();
}

int HapticStorage::getMaxIndex() const {
  int highest = -1;
  for (const Registration& r : registrations) highest = std::max(highest, r.index);
  return highest;
}

void HapticStorage::loadHapticValues() {
  Registration& preset = getRegistrationByIndex(index);
  // Reads the store again, so changes made to the registration but not saved are overwritten.
  preset.load();
  preset.assignToConstants();
}

void HapticStorage::saveHapticValues() {
  Registration& preset = getRegistrationByIndex(index);
  // The live values have to be copied first, because save writes what the registration holds and
  // does not look at the constants.
  preset.assignFromConstants();
  preset.save();
}

}  // namespace vandoly
