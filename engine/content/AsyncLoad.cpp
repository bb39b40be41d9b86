/*
 * Ends a load and runs its waiting callbacks.
 */
#include "engine/content/AsyncLoad.h"

#include "engine/core/CallGuard.h"

namespace engine {

void AsyncLoad::finish(std::string error) {
  progress_ = 1.0f;
  done_ = true;
  error_ = std::move(error);
  std::vector<std::function<void()>> callbacks;
  // Moved to a local list after the state is set, so a callback may call whenDone without
  // disturbing the loop.
  callbacks.swap(callbacks_);
  for (auto& callback : callbacks) guardedCall(nullptr, callback);
}

void AsyncLoad::whenDone(std::function<void()> callback) {
  if (done_) callback();
  else callbacks_.push_back(std::move(callback));
}

}  // namespace engine
