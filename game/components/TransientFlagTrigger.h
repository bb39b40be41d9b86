#pragma once
// A flag kept in memory for the rest of the run (never stored), shared by
// every instance with the same transientKey, across levels. On activation
// an instance reads it (defaultValue when unset) and calls onTrue or onFalse;
// toggle and setValue change it and notify again. An active instance does
// not hear changes made by another.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TransientFlagTrigger : public engine::Behaviour {
 public:
  inline static std::map<std::string, bool> flags;

  std::string transientKey;
  bool defaultValue = false;
  engine::ListenerList<> onTrue;
  engine::ListenerList<> onFalse;
  bool currentValue = false;

  void onActivate() override;
  void toggle();
  void setValue(bool b);

  static bool getBool(const std::string& key, bool defaultValue);
  static void setBool(const std::string& key, bool value) { flags[key] = value; }
  // Forgets every flag, as a new run would (tests start from here).
  static void clearFlags() { flags.clear(); }

 private:
  void store(bool value);
  void notify() { (currentValue ? onTrue : onFalse).invoke(); }
};

}  // namespace vandoly
