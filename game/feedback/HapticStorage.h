#pragma once
// Numbered presets of the drag-haptics tuning (HapticsConstants), kept in the
// preference store as one float per value and preset under "Haptic" + the
// value's field name + the preset index (preset 3's intensity is
// "HaptichapticIntensityScale3"). A missing key reads as 0. Only the testers'
// tools use it; the store is never flushed here.
//
// The first getInstance() of a run registers eight default presets (0 to 7),
// writing a default only where nothing is stored yet, so presets tuned and
// saved in an earlier run stay as they were.
#include <memory>
#include <string>
#include <vector>

namespace vandoly {

class HapticStorage {
 public:
  struct Registration {
    float hapticIntensityScale = 0.0f;
    float hapticSharpnessScale = 0.0f;
    float hapticIntensityRangeScale = 0.0f;
    float hapticSharpnessRangeScale = 0.0f;
    float hapticProgressChangeDelta = 0.0f;
    float hapticMaxProgressBacklog = 0.0f;
    int index = 0;

    void assignFromConstants();
    void assignToConstants() const;
    // Six reads, 0 for what is not stored.
    void load();
    // Six writes.
    void save() const;
    void persist() const { save(); }
    float loadValue(const std::string& name) const;
    void saveValue(const std::string& name, float value) const;
    // The stored key of one value of this preset.
    std::string key(const std::string& name) const;
  };

  inline static std::unique_ptr<HapticStorage> instance;

  std::vector<Registration> registrations;
  int index = 0;

  // The process's one storage, made (with the default presets) on first use.
  static HapticStorage& getInstance();

  // Finds or makes the preset `index`, sets its six values and stores them.
  void registerPreset(int index, float intensity, float sharpness, float intensityRange, float sharpnessRange,
                      float progressChangeDelta, float progressBacklog);
  // The last preset with that index; a new all-zero one appended when there is none.
  Registration& getRegistrationByIndex(int index);
  void setIndex(int index);
  int getIndex() const { return index; }
  // The highest registered index; -1 with none.
  int getMaxIndex() const;
  // Current preset: store -> registration -> HapticsConstants.
  void loadHapticValues();
  // HapticsConstants -> current preset -> store.
  void saveHapticValues();

 private:
  void initializeDefaultHaptics();
};

}  // namespace vandoly
