#pragma once
// The advertisement mediation service on this machine. Every request is
// recorded and logged ("Ads: " + what happened); what a shown advertisement
// does is scripted.
//
//   auto& ads = engine::AdsSimulator::of(world);
//   ads.scriptNextShow({.accept = false});                          // refuse
//   ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = 5});
//   ads.scriptNextShow({.grantReward = false, .closeAfterSeconds = 2}); // closed without reward
//   ads.scriptNextShow({.closeAfterSeconds = -1});                 // never closes
//   ads.closeOpenAd();                                             // the player closes it now
//
// A show takes the next queued script, else the one in `settings` for its
// format. An accepted show at real time t:
//   next frame            opened
//   t + closeAfterSeconds reward earned (rewarded, grantReward), then closed;
//                         with rewardAfterClose the reward comes after closed
// Times are real time (the World's unscaled clock): the game's time scale is
// 0 while an advertisement is open. A negative closeAfterSeconds never closes
// (and so never rewards) unless closeOpenAd is called.
//
// Refused shows: before initialise, while another advertisement is open, or
// when the script says so. Loads complete after `loadSeconds` of real time;
// with `fill` they make an interstitial ready or rewarded available (a
// notification); availability is reported, not required for a show. A shown
// rewarded advertisement is no longer available until the next load.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/Ads.h"

namespace engine {

class AdsSimulator : public Ads, public WorldSystem {
 public:
  struct Script {
    bool accept = true;
    bool grantReward = true;         // rewarded only
    bool rewardAfterClose = false;   // rewarded only
    float closeAfterSeconds = 1.0f;  // real seconds from the show; negative: never
  };

  struct Settings {
    Script interstitial;
    Script rewarded;
    bool fill = true;
    float loadSeconds = 0.0f;
  };

  struct ShowRequest {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    bool accepted = false;
    bool operator==(const ShowRequest&) const = default;
  };

  explicit AdsSimulator(World& world);
  ~AdsSimulator() override;
  static AdsSimulator& of(World& world) { return world.system<AdsSimulator>(); }

  Settings settings;

  // Ads
  void initialize() override;
  bool isInitialized() const override { return initialized_; }
  void loadInterstitial() override;
  void loadRewarded() override;
  bool isInterstitialReady() const override { return interstitialReady_; }
  bool isRewardedAvailable() const override { return rewardedAvailable_; }
  bool showInterstitial(const std::string& placement) override;
  bool showRewarded(const std::string& placement) override;
  void showBanner(const std::string& placement) override;
  void hideBanner() override;

  // Scripting.
  void scriptNextShow(Script script) { scripts_.push_back(script); }
  // Closes the open advertisement in the next frame, with the reward its
  // script grants; nothing when none is open.
  void closeOpenAd();
  // As the network would: availability changes, with its notification.
  void setRewardedAvailable(bool available);

  // Bookkeeping.
  const std::vector<ShowRequest>& shows() const { return shows_; }
  bool isAdOpen() const { return open_.has_value(); }
  int interstitialLoads() const { return interstitialLoads_; }
  int rewardedLoads() const { return rewardedLoads_; }
  const std::vector<std::string>& bannerRequests() const { return bannerRequests_; }

 private:
  enum class Notice { InterstitialLoaded, RewardedLoaded, Opened, RewardEarned, Closed, AvailabilityChanged };
  struct Pending {
    double dueAt = 0.0;
    long sequence = 0;
    Notice notice = Notice::Opened;
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    bool flag = false;  // AvailabilityChanged: the new availability
  };
  struct OpenAd {
    AdFormat format;
    std::string placement;
    Script script;
  };

  bool show(AdFormat format, const std::string& placement);
  void schedule(double dueAt, Notice notice, AdFormat format = AdFormat::Rewarded, std::string placement = {},
                bool flag = false);
  void scheduleEnd(double closeAt);
  void dropScheduledEnd();
  void deliverDue();
  void deliver(const Pending& p);

  World& world_;
  int hook_ = 0;
  bool initialized_ = false;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  std::optional<OpenAd> open_;
  std::deque<Script> scripts_;
  std::vector<Pending> pending_;
  long nextSequence_ = 0;
  std::vector<ShowRequest> shows_;
  int interstitialLoads_ = 0;
  int rewardedLoads_ = 0;
  std::vector<std::string> bannerRequests_;
};

}  // namespace engine
