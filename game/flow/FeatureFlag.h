#pragma once
// One remote-configurable switch, read as `enabled()`. Only the `android`
// record is read, written and stored; `ios` is carried as editor data.
//
// Stored as ints 1/0 under config + "enabled" and config + "forAll". A remote
// override (a non-empty `letter`) sets the value before the stored one is
// read, so it decides only until something is stored for the switch.
#include <string>

#include "engine/core/FieldCodec.h"
#include "game/flow/FeatureValue.h"

namespace vandoly {

class FeatureFlag : public FeatureValue {
 public:
  struct Enabled {
    bool enabled = false;
    bool forAll = false;
    bool visible = true;

    static void describe(engine::RecordBuilder<Enabled>& r) {
      r.field("enabled", &Enabled::enabled).field("forAll", &Enabled::forAll).field("visible", &Enabled::visible);
    }
  };

  Enabled ios;
  Enabled android;
  std::string letter;  // the remote dimension letter of an override; empty when none
  bool backendValue = false;

  static constexpr int kGaConfigKeyLength = 10;

  bool enabled() const { return android.enabled; }
  void setEnabled(bool value) { android.enabled = value; }
  Enabled& getPlatform() { return android; }

  // The key made readable + ": ON" or ": OFF".
  std::string getSummary() const;
  // Inverts the switch and stores it with a flush.
  void toggle();
  // The remote configuration's name of the switch: the key cut to 10 characters.
  std::string getGaConfigKey() const { return key.substr(0, kGaConfigKeyLength); }

  std::string getConfigPrefix() const override { return "Config_Flag_"; }
  void load() override;
  void save(bool flush) override;

  static void describe(engine::RecordBuilder<FeatureFlag>& r) {
    r.field("ios", &FeatureFlag::ios).field("android", &FeatureFlag::android);
  }
};

}  // namespace vandoly
