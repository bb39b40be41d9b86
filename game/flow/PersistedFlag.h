#pragma once
// The stored flag that PersistedFlagSceneObjectSelector and
// PersistedFlagTrigger act on: read from the preference store on each
// activation, written (and flushed) when it changes. What a change shows is
// the subclass's notification.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class PersistedFlag : public engine::Behaviour {
 public:
  std::string persistedKey;
  bool defaultValue = false;
  bool flipWhenEnabled = false;
  bool currentValue = false;  // run time

  virtual void triggerNotification() = 0;
  // Stores `b` and notifies, unless it is what the key holds (read first
  // when the flag has not been read yet, so the value asked for is stored).
  void setValue(bool b);

 protected:
  void readValue();
  // Inverts, stores and flushes.
  void invert();

 private:
  bool valueRead_ = false;
};

}  // namespace vandoly
