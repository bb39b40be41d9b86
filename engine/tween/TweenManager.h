#pragma once
// The tweens of one World: it owns every top-level tween (sequences own
// theirs) and advances them in their update phase, in the order they were
// made:
//   Normal  FramePhase::Tweens, by the frame's scaled time (or real time
//           for tweens independent of the time scale)
//   Late    in FramePhase::LateTweens (after onLateUpdate), likewise
//   Fixed   in every FramePhase::PhysicsStep, by the fixed step length
//   Manual  only in manualUpdate
// times the settings' timeScale. A tween made during an update first moves
// in the next one. Dead tweens are freed after the update in which they
// died (or at the next update of any phase), never in the middle of one, so
// code running inside a tween's callback can always touch it.
//
// With settings.safeMode, an exception out of a tween's setter, getter or
// callback kills that tween (logged as an error unless the log level is
// None) and the rest go on; without it the exception leaves the frame.
#include <array>
#include <memory>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class TweenManager : public WorldSystem {
 public:
  TweenSettings settings;

  explicit TweenManager(World& world);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current World's manager, made on first use; throws std::logic_error
  // outside any World.
  static TweenManager& current();

  // Takes a new tween into the library; it plays from the next update.
  template <typename T>
  T& add(std::unique_ptr<T> tween) {
    T& ref = *tween;
    lists_[static_cast<size_t>(ref.updateType())].push_back(std::move(tween));
    return ref;
  }
  // Gives up a top-level tween (to a sequence); null when it is not here.
  std::unique_ptr<Tween> release(Tween& tween);

  // Advances the tweens of one update type by dt seconds of scaled time
  // (real time for independent ones).
  void update(UpdateType type, float scaledDt, float unscaledDt);

  // ---- by target, by id, all ----
  // Counts of the top-level tweens acted on.
  int kill(const Object* target, bool complete = false);
  int kill(const TweenId& id, bool complete = false);
  int killAll(bool complete = false);
  int complete(const Object* target);
  int pause(const Object* target);
  int play(const Object* target);
  // A live, playing top-level tween has this target.
  bool isTweening(const Object* target) const;
  std::vector<Tween*> tweensOf(const Object* target) const;
  std::vector<Tween*> tweensWithId(const TweenId& id) const;
  // Live top-level tweens (playing or paused).
  int activeCount() const;
  int playingCount() const;

 private:
  using List = std::vector<std::unique_ptr<Tween>>;

  template <typename F>
  int forEachLive(F&& act);
  // Calls visit(const Tween&) for every live tween.
  template <typename F>
  void visitLive(F&& visit) const;
  void advance(Tween& tween, float dt);
  void compact();

  World& world_;
  std::vector<int> hooks_;
  // One list per update type, in the order tweens were made; a tween whose
  // type was changed after it was made moves to its list at its first
  // update. Released and dead slots are cleared at the next compaction.
  std::array<List, 4> lists_;
  bool compactionDue_ = false;
  int updating_ = 0;
};

}  // namespace engine
