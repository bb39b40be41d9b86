#pragma once
// What the keyboard tools do to the step timeline and the language: play the
// first live updater of the scene forward or backward while a key is held,
// and step to the next available locale.
namespace vandoly {

class StepTimelineUpdater;

struct DebugTimelineControl {
  // The first active updater among the scene's roots and their children
  // (depth 5); null when there is none.
  static StepTimelineUpdater* firstActiveUpdater();
  // Autoplay on, in the given direction; nothing without an updater.
  static void play(bool backwards);
  // Autoplay off; nothing without an updater.
  static void stop();
  // The available locale after the selected one, wrapping after the last;
  // nothing when the selected one is not listed (matched by name).
  static void selectNextLocale();
};

}  // namespace vandoly
