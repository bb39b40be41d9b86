#pragma once
// The welcome-back gift and the local notifications. GameManager asks it once,
// at the start of the game scene (interceptInitialization), with the stored
// feature setting `welcomeBack` on:
//
// - It measures the absence since the last start in whole hours ("vyAppLastOpenedMillis",
//   hours since 2001-01-01 local time; minutes while emulateDelaySinceLaunch
//   is on). After more than 5 hours it opens the welcome-back modal, once per
//   `welcomeBackPersistenceKey`; its play button gives 200 gems.
// - A frame and 10 s later, in English only, it cancels the pending
//   notification and schedules the next: the issued count (one more per start
//   that follows a delivered notification or an absence of 20 hours) picks the
//   text and the delay, 24 × count + 24 hours; none after five.
#include <array>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SeasonalRewardModal;

class SeasonalRewardModel : public engine::Asset {
 public:
  inline static const std::string CONFIG_LAST_OPEN_MILLIS = "vyAppLastOpenedMillis";
  inline static const std::string CONFIG_NOTIFICATION_ID = "vyNotificationId";
  inline static const std::string CONFIG_NOTIFICATION_INITIALIZED = "vyNotificationsInited";
  inline static const std::string CONFIG_ISSUED_NOTIFICATION_COUNT = "vyIssuedNotificationCount";
  inline static const std::string CONFIG_ATTEMP_COUNT = "vyIosAttemptCount";
  static constexpr int kHoursBeforeWelcomeBack = 5;
  static constexpr int kHoursThatCountANotification = 20;
  static constexpr int kHoursPerNotificationStep = 24;
  static constexpr float kNotificationDelaySeconds = 10.0f;
  static constexpr int kWelcomeBackGems = 200;

  engine::Ref<SeasonalRewardModal> modalTemplate;
  std::string welcomeBackPersistenceKey;
  int scheduledDelayBeforeNotification = 0;  // hours (minutes in emulation)
  int hoursSinceLastLaunch = 0;
  std::array<std::string, 5> notificationMessages = {
      "I can't move 😞 Let's move together 😘",
      "Feeling bored?  👀",
      "Make me move 🥰",
      "Let's move 👀 Come play and stretch those limbs 🦵",
      "Vandoly ❤️",
  };

  // Always false: the gift never holds the first level back.
  virtual bool interceptInitialization();
  int getHoursSinceLastLaunch();
  double getEpochHours() const;
  bool tryShowRegularWelcomeBackModal();
  engine::Routine doEvaluateSeasonalNotification(int hoursSinceLastLaunch);
  void issueNotification(int hoursSinceLastLaunch);
  int clearNotification(int hoursSinceLastLaunch);
  void issueNotification(const std::string& message);

  int getIssuedNotificationCount() const;
  int getCurrentNotificationId() const;
  int getAttemptCount() const;
  engine::Routine doClearNotification();

  bool wasWelcomeBackShown() const;
  // Stores the flag; the modal calls it in the batch that stores the gift.
  void handleWelcomeBackShown();

  // The permission prompt's place: waits a frame on the game manager.
  void requestAuthorization(float delay);
  bool isAuthorizationGranted() const { return true; }
  void setAuthorizationGranted(bool) {}
};

}  // namespace vandoly
