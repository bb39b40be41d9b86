/*
 * Turns each report into one line of text and sends it to the analytics service as a design,
 * progression or error event. The overrides only choose texts, status and severity; the helpers
 * above them build the event and pick between the pack and the regular form. Inside the editor
 * nothing reaches the service, since each path tests for it before sending. The component types of
 * the whole sink family are registered at the end.
 */
#include "game/flow/AnalyticsServiceHelper.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "game/flow/AppUsageHelper.h"
#include "game/flow/AttributionHelper.h"
#include "game/flow/QuorrelHelper.h"
#include "game/flow/SocialHelper.h"

namespace vandoly {

using engine::Analytics;
using engine::ErrorSeverity;
using engine::ProgressionStatus;

namespace {

// Test and log in one: true means the line has been logged and the caller must not send anything.
bool inEditor(const std::string& line) {
  if (!engine::Application::isEditor()) return false;
  engine::Log::info("[ANALYTICS] " + line);
  return true;
}

// Joined without a separator, so pack "Winter" with index 3 gives "Winter3". The event names sent
// to the service depend on this form.
std::string packLevel(const std::string& packName, int specialLevelIndex) {
  return packName + std::to_string(specialLevelIndex);
}

// Level 4, step 2 and phase "Start" give "Level4:Step2:Start"; the colons separate the parts of a
// design event's name.
std::string stepEvent(int levelIndex, int stepIndex, const char* phase) {
  return "Level" + std::to_string(levelIndex) + ":Step" + std::to_string(stepIndex) + ":" + phase;
}

// A level report: a design event for a pack level, a progression event of
// the index for a regular one.
void reportLevel(const char* editorLine, const char* packEvent, ProgressionStatus status, int index, bool isSpecial,
                 const std::string& packName, int specialLevelIndex) {
  // The editor line shows the regular index even for a pack level; the pack name appears only in
  // the event that is sent.
  if (inEditor(std::string(editorLine) + std::to_string(index))) return;
  // A pack level reported with "PackStart", "Winter" and 3 sends "PackStartWinter3", and its
  // regular index is dropped. Regular level 7 sends just "7", with the status carrying the
  // meaning.
  if (isSpecial)
    Analytics::current().addDesignEvent(packEvent + packLevel(packName, specialLevelIndex));
  else
    Analytics::current().addProgressionEvent(status, std::to_string(index));
}

// The text of an error event: the regular text and the index, or for a pack
// level the pack text, the pack name and the level's index in its pack.
std::string errorText(const char* regular, const char* pack, int index, bool isSpecial, const std::string& packName,
                      int specialLevelIndex) {
  // The pack texts end in a space of their own: "Skipped " with "Winter" and 3 gives "Skipped
  // Winter3". Both sums work because their right side is a std::string; two plain character
  // pointers could not be added.
  return isSpecial ? pack + packLevel(packName, specialLevelIndex) : regular + std::to_string(index);
}

// An error event whose regular text is also the editor line.
void reportLevelError(const char* regular, const char* pack, ErrorSeverity severity, int index, bool isSpecial,
                      const std::string& packName, int specialLevelIndex) {
  // For a pack level the two texts differ: the editor logs "Level Restart 7" where the service
  // would get "Restart Winter3".
  if (inEditor(regular + std::to_string(index))) return;
  Analytics::current().addErrorEvent(severity, errorText(regular, pack, index, isSpecial, packName, specialLevelIndex));
}

// The same string serves as log line and event name, so the editor log shows exactly what would be
// sent.
void reportStep(int levelIndex, int stepIndex, const char* phase) {
  const std::string event = stepEvent(levelIndex, stepIndex, phase);
  if (!inEditor(event)) Analytics::current().addDesignEvent(event);
}

}  // namespace

// Steps carry no pack information, so a step is named by the level index it is given and nothing
// else.
void AnalyticsServiceHelper::OnLevelStepStarted(int levelIndex, int stepIndex) {
  reportStep(levelIndex, stepIndex, "Start");
}

void AnalyticsServiceHelper::OnLevelStepFailed(int levelIndex, int stepIndex) {
  reportStep(levelIndex, stepIndex, "Fail");
}

void AnalyticsServiceHelper::OnLevelStepComplete(int levelIndex, int stepIndex) {
  reportStep(levelIndex, stepIndex, "Complete");
}

void AnalyticsServiceHelper::OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                            int specialLevelIndex) {
  reportLevel("Level Start ", "PackStart", ProgressionStatus::Start, index, isSpecial, specialLevelPackName,
              specialLevelIndex);
}

void AnalyticsServiceHelper::OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                                             int specialLevelIndex) {
  // Start, complete and fail share reportLevel and differ only in their texts and status, so a
  // change there affects all three.
  reportLevel("Level Complete ", "PackDone", ProgressionStatus::Complete, index, isSpecial, specialLevelPackName,
              specialLevelIndex);
}

// The reason is not sent.
void AnalyticsServiceHelper::OnLevelFailed(int index, const std::string& /*reason*/, bool isSpecial,
                                           const std::string& specialLevelPackName, int specialLevelIndex) {
  reportLevel("Level Failed ", "PackFail", ProgressionStatus::Fail, index, isSpecial, specialLevelPackName,
              specialLevelIndex);
}

void AnalyticsServiceHelper::OnLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                                            int specialLevelIndex) {
  // A skip is sent as a warning, a restart below only as info, which lets the two be told apart by
  // severity as well as by text.
  reportLevelError("Level Skipped ", "Skipped ", ErrorSeverity::Warning, index, isSpecial, specialLevelPackName,
                   specialLevelIndex);
}

void AnalyticsServiceHelper::OnLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                                              int specialLevelIndex) {
  reportLevelError("Level Restart ", "Restart ", ErrorSeverity::Info, index, isSpecial, specialLevelPackName,
                   specialLevelIndex);
}

// The count is not sent; inside the editor nothing happens.
void AnalyticsServiceHelper::OnLevelExcessiveFailures(int index, int /*failureCount*/, bool isSpecial,
                                                      const std::string& specialLevelPackName, int specialLevelIndex) {
  // Tested directly and not through inEditor, which would log a line.
  if (engine::Application::isEditor()) return;
  Analytics::current().addErrorEvent(
      ErrorSeverity::Warning,
      errorText("Excessive Failures ", "Excessive Fail ", index, isSpecial, specialLevelPackName, specialLevelIndex));
}

namespace {

using engine::TypeRegistration;

// The second template argument names the base type and has to match the C++ inheritance.
const TypeRegistration<AnalyticsHelper, engine::Behaviour> helperType("AnalyticsHelper");
const TypeRegistration<AnalyticsServiceHelper, AnalyticsHelper> serviceHelperType("AnalyticsServiceHelper");
// Based on the service sink, not on the plain helper, so it inherits the event reporting above
// wherever it does not override it.
const TypeRegistration<QuorrelHelper, AnalyticsServiceHelper> quorrelHelperType("QuorrelHelper");
const TypeRegistration<SocialHelper, AnalyticsHelper> socialHelperType("SocialHelper");
const TypeRegistration<AppUsageHelper, AnalyticsHelper> appUsageHelperType("AppUsageHelper");
// Adds nothing to AnalyticsHelper, so every report it receives ends in an empty body.
const TypeRegistration<AttributionHelper, AnalyticsHelper> attributionHelperType("AttributionHelper");

}  // namespace
}  // namespace vandoly
