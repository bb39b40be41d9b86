/*
 * Turns loads and shows into time-stamped notices in one pending queue and delivers them from a
 * frame hook, where events are invoked. A show picks a script, is recorded as accepted or refused,
 * marks the advertisement open and queues its opened, reward and closed notices. Delivery sorts
 * due notices by time, then by sequence number, so the order of the schedule calls decides between
 * equal times. The open advertisement blocks further shows until its closed notice is delivered.
 */
#include "engine/services/AdsSimulator.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Summed frame times drift a little from the exact seconds asked for.
constexpr double kTimeTolerance = 1e-6;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

AdsSimulator::AdsSimulator(World& world) : world_(world) {
  hook_ = world_.addHook(FramePhase::Input, [this] { deliverDue(); });
}

AdsSimulator::~AdsSimulator() { world_.removeHook(hook_); }

void AdsSimulator::initialize() {
  if (initialized_) return;
  initialized_ = true;
  Log::info("Ads: initialise");
}

void AdsSimulator::loadInterstitial() {
  ++interstitialLoads_;
  Log::info("Ads: load interstitial");
  // The delay is taken now, but settings.fill is read at delivery and decides whether an
  // advertisement is found; with loadSeconds 0 the answer still waits for the hook.
  schedule(world_.clock().realTime + settings.loadSeconds, Notice::InterstitialLoaded);
}

void AdsSimulator::loadRewarded() {
  ++rewardedLoads_;
  Log::info("Ads: load rewarded");
  schedule(world_.clock().realTime + settings.loadSeconds, Notice::RewardedLoaded);
}

bool AdsSimulator::showInterstitial(const std::string& placement) { return show(AdFormat::Interstitial, placement); }

bool AdsSimulator::showRewarded(const std::string& placement) { return show(AdFormat::Rewarded, placement); }

bool AdsSimulator::show(AdFormat format, const std::string& placement) {
  std::string what = std::string("Ads: show ") + adFormatName(format) + " " + quoted(placement);
  Script script = format == AdFormat::Interstitial ? settings.interstitial : settings.rewarded;
  if (!scripts_.empty()) {
    // A queued script is used up even when the show is refused below, so a refusal shifts the
    // scripts of later shows.
    script = scripts_.front();
    scripts_.pop_front();
  }

  const char* refusal = nullptr;
  if (!initialized_) refusal = "refused: the service is not initialised";
  else if (open_) refusal = "refused: an advertisement is already open";
  else if (!script.accept) refusal = "refused (no advertisement to show)";
  shows_.push_back({format, placement, refusal == nullptr});
  if (refusal) {
    Log::info(what + ": " + refusal);
    return false;
  }
  Log::info(what + ": shown");

  // Set at once, before the opened notice goes out, so a second show in the same frame is refused.
  open_ = OpenAd{format, placement, script};
  double now = world_.clock().realTime;
  // Queued before the end notices: with closeAfterSeconds 0 they share its due time, and only the
  // lower sequence puts opened first.
  schedule(now, Notice::Opened, format, placement);
  if (format == AdFormat::Interstitial) interstitialReady_ = false;
  else if (rewardedAvailable_) setRewardedAvailable(false);
  // Shown at real time 10 with closeAfterSeconds 2, the end is due at 12. A negative value queues
  // no end, and the advertisement stays open until closeOpenAd.
  if (script.closeAfterSeconds >= 0.0f) scheduleEnd(now + script.closeAfterSeconds);
  return true;
}

// Requires an open advertisement. Reward and closed get the same due time, so the one scheduled
// first is delivered first; rewardAfterClose swaps the two calls.
void AdsSimulator::scheduleEnd(double closeAt) {
  const OpenAd& ad = *open_;
  bool reward = ad.format == AdFormat::Rewarded && ad.script.grantReward;
  if (reward && !ad.script.rewardAfterClose) schedule(closeAt, Notice::RewardEarned, ad.format, ad.placement);
  schedule(closeAt, Notice::Closed, ad.format, ad.placement);
  if (reward && ad.script.rewardAfterClose) schedule(closeAt, Notice::RewardEarned, ad.format, ad.placement);
}

void AdsSimulator::dropScheduledEnd() {
  std::erase_if(pending_, [](const Pending& p) { return p.notice == Notice::RewardEarned || p.notice == Notice::Closed; });
}

void AdsSimulator::closeOpenAd() {
  if (!open_) return;
  Log::info(std::string("Ads: ") + adFormatName(open_->format) + " " + quoted(open_->placement) + " closed by the player");
  // Without this the end scheduled by the show would still arrive, closing and rewarding a second
  // time.
  dropScheduledEnd();
  scheduleEnd(world_.clock().realTime);
}

void AdsSimulator::setRewardedAvailable(bool available) {
  if (available == rewardedAvailable_) return;
  // The flag changes now and listeners hear later, so the notice carries the value it announces:
  // switching on and then off in one frame yields two notifications, in that order.
  rewardedAvailable_ = available;
  schedule(world_.clock().realTime, Notice::AvailabilityChanged, AdFormat::Rewarded, {}, available);
}

void AdsSimulator::showBanner(const std::string& placement) {
  bannerRequests_.push_back(placement);
  Log::info("Ads: banner " + quoted(placement) + " (banners are not shown)");
}

void AdsSimulator::hideBanner() { Log::info("Ads: hide banner (banners are not shown)"); }

void AdsSimulator::schedule(double dueAt, Notice notice, AdFormat format, std::string placement, bool flag) {
  pending_.push_back({dueAt, nextSequence_++, notice, format, std::move(placement), flag});
}

void AdsSimulator::deliverDue() {
  // Runs at the start of a frame, before the game's updates: whatever was
  // asked during a frame arrives in a later one.
  if (pending_.empty()) return;
  // A notice due at 12 is delivered when the clock reads 11.9999999.
  double now = world_.clock().realTime + kTimeTolerance;
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.dueAt > now) return false;
    due.push_back(std::move(p));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.sequence < b.sequence;
  });
  // Listeners may show or load again; what they schedule waits for a later frame.
  for (const Pending& p : due) deliver(p);
}

void AdsSimulator::deliver(const Pending& p) {
  std::string subject = std::string("Ads: ") + adFormatName(p.format) + " " + quoted(p.placement);
  switch (p.notice) {
    case Notice::InterstitialLoaded:
      if (!settings.fill) {
        Log::info("Ads: interstitial load found no advertisement");
        return;
      }
      interstitialReady_ = true;
      Log::info("Ads: interstitial loaded");
      interstitialLoaded.invoke();
      return;
    case Notice::RewardedLoaded:
      if (!settings.fill) {
        Log::info("Ads: rewarded load found no advertisement");
        return;
      }
      Log::info("Ads: rewarded loaded");
      // Already available, for example after two loads: listeners are told only of changes.
      if (rewardedAvailable_) return;
      rewardedAvailable_ = true;
      rewardedAvailabilityChanged.invoke(true);
      return;
    case Notice::AvailabilityChanged:
      Log::info(std::string("Ads: rewarded availability ") + (p.flag ? "on" : "off"));
      rewardedAvailabilityChanged.invoke(p.flag);
      return;
    case Notice::Opened:
      Log::info(subject + " opened");
      (p.format == AdFormat::Interstitial ? interstitialOpened : rewardedOpened).invoke(p.placement);
      return;
    case Notice::RewardEarned:
      Log::info(subject + " reward earned");
      rewardEarned.invoke(p.placement);
      return;
    case Notice::Closed:
      Log::info(subject + " closed");
      // Cleared before the event, so that a closed listener can show the next advertisement at
      // once.
      open_.reset();
      (p.format == AdFormat::Interstitial ? interstitialClosed : rewardedClosed).invoke(p.placement);
      return;
  }
}

}  // namespace engine
