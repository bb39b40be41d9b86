#pragma once
// The handle of a load that runs in the background over frames. Loads step
// at the start of each frame (before input); `progress` rises from 0 to 1 and
// `isDone` turns true in the frame the load ends, when the completion
// callbacks run. A failed load is done too: `failed()` and `error()` tell.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncLoad {
 public:
  virtual ~AsyncLoad() = default;

  bool isDone() const { return done_; }
  // 0..1; exactly 1 once done.
  float progress() const { return progress_; }
  bool failed() const { return !error_.empty(); }
  // The located content error of a failed load.
  const std::string& error() const { return error_; }

  // For the loader.
  void setProgress(float p) { progress_ = p; }
  void finish(std::string error = {});

 protected:
  // Runs `callback` when the load ends, or at once when it has ended.
  void whenDone(std::function<void()> callback);

 private:
  std::vector<std::function<void()>> callbacks_;
  float progress_ = 0.0f;
  bool done_ = false;
  std::string error_;
};

}  // namespace engine
