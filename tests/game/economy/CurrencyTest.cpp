// The gem wallet, its stored count and its on-screen counter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>

#include "engine/core/SceneHost.h"
#include "engine/math/Random.h"
#include "engine/runtime/World.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyAnimation.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyPanel.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {
namespace {

using engine::Preferences;
using engine::PreferenceStore;

class CurrencyTest : public engine::testing::WorldTest {
 protected:
  // The store is shared by the whole process. Keeping it in memory stops the tests from touching
  // saved data, and the destructor closes it for the next test.
  CurrencyTest() { Preferences::use(PreferenceStore::inMemory()); }
  ~CurrencyTest() override { Preferences::close(); }

  CurrencyManager& makeWallet(int stored) {
    // Stored before the component is added, since the wallet takes its count from the store as it
    // goes live.
    Preferences::setInt(CurrencyManager::CURRENCY_COUNT_CONFIG, stored);
    return *makeObject("CurrencyManager").addComponent<CurrencyManager>();
  }
};

TEST_F(CurrencyTest, ChangesAreSignedAndNeverLeaveLessThanNothing) {
  struct Case {
    int start;
    int added;
    int removed;
    int expected;
  };
  // A negative amount reverses the operation: removing -50 from 300 gives 350, and adding -500
  // gives 0 rather than -200. Adding 1 to the largest int leaves it there instead of overflowing.
  const Case cases[] = {
      {300, 50, 0, 350}, {300, -500, 0, 0},   {300, 0, 500, 0},
      {300, 0, -50, 350}, {0, 0, 1, 0},        {300, 0, 300, 0},
      {std::numeric_limits<int>::max(), 1, 0, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " + " << c.added << " - " << c.removed);
    CurrencyManager& wallet = makeWallet(c.start);
    EXPECT_EQ(wallet.count, c.start);
    // A zero in the table means that the call is not made at all.
    if (c.added) wallet.addCurrency(c.added);
    if (c.removed) wallet.removeCurrency(c.removed);
    EXPECT_EQ(wallet.getCurrencyCount(), c.expected);
    // Read by its literal key, so a changed constant, which would lose players' saved gems, fails
    // here. The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(Preferences::getInt("CurrencyCount", -1), c.expected);
    // Removed at once, as no frame is stepped between cases and the next wallet should not share
    // the world with this one.
    engine::destroyImmediate(&wallet.object());
  }
}

TEST_F(CurrencyTest, TheControllerAffordsWhatTheWalletHolds) {
  // Created before any wallet exists, yet it sees the one made below, so the wallet is looked up
  // when a purchase is asked about. Without a wallet even a price of 0 is refused, and a price
  // equal to the balance is accepted.
  CurrencyController controller;
  EXPECT_FALSE(controller.CanPurchase(0)) << "no wallet";
  makeWallet(120);
  EXPECT_TRUE(controller.CanPurchase(120));
  EXPECT_FALSE(controller.CanPurchase(121));
}

TEST(CurrencyStoreTest, GemsAreOnDiskAsSoonAsTheyChangeAndComeBackInTheNextRun) {
  // The process id keeps runs that happen side by side out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vandoly-gems-" + std::to_string(::getpid()));
  // Clears what an interrupted run may have left, since an old count would be added to the 45.
  std::filesystem::remove_all(folder);
  {
    // The block ends the first run: its world is destroyed before the second one is created.
    engine::World world;
    world.createScene("Game");
    Preferences::open(folder);
    auto* wallet = engine::SceneObject::create("CurrencyManager")->addComponent<CurrencyManager>();
    wallet->addCurrency(45);
    // What another reader of the file sees is what a killed process leaves.
    EXPECT_EQ(PreferenceStore(folder).getInt("CurrencyCount"), 45);
    Preferences::close();
  }
  {
    engine::World world;
    world.createScene("Game");
    Preferences::open(folder);
    auto* wallet = engine::SceneObject::create("CurrencyManager")->addComponent<CurrencyManager>();
    // This world and wallet are new, so the 45 can have come only from the folder.
    EXPECT_EQ(wallet->count, 45);
    Preferences::close();
  }
  std::filesystem::remove_all(folder);
}

class CurrencyPanelTest : public CurrencyTest {
 protected:
  // The wallet is made in the initialiser list, so it already holds 10 gems when the panel goes
  // live at the end of the body.
  CurrencyPanelTest() : wallet(makeWallet(10)) {
    engine::SceneObject& o = makeObject("Panel");
    // Keeps the panel from starting before its text is set. On activation it writes the count at
    // once, which is why the test reads "10" without stepping a frame.
    o.setActive(false);
    text = o.addComponent<engine::Text>();
    panel = o.addComponent<CurrencyPanel>();
    panel->text = text;
    o.setActive(true);
  }

  CurrencyManager& wallet;
  engine::Text* text = nullptr;
  CurrencyPanel* panel = nullptr;
};

TEST_F(CurrencyPanelTest, RefreshesEverySecondUntilACountUpTakesOver) {
  EXPECT_EQ(text->text, "10");
  wallet.addCurrency(5);
  stepSeconds(1.05f);
  EXPECT_EQ(text->text, "15");

  // With the refresh still on, the wallet's 15 would be written over the running count-up.
  panel->updatePeriodically = false;
  panel->animateCount(0.5f, 15, 40);
  stepSeconds(0.25f);
  // Only the range is checked, so the test does not depend on how the count-up is eased.
  const int midway = std::stoi(text->text);
  EXPECT_GT(midway, 15);
  EXPECT_LT(midway, 40);
  stepSeconds(0.5f);
  EXPECT_EQ(text->text, "40");

  wallet.addCurrency(100);
  stepSeconds(3.0f);
  EXPECT_EQ(text->text, "40") << "the panel keeps the count-up's value";
  panel->object().setActive(false);
  panel->object().setActive(true);
  // Activation reads the wallet again: 10 + 5 + 100 = 115.
  EXPECT_EQ(text->text, "115");
}

class CurrencyAnimationTest : public CurrencyTest {
 protected:
  CurrencyAnimationTest() {
    engine::SceneObject& canvas = makeObject("Canvas");
    engine::SceneObject& icon = makeObject("GemIcon", &canvas);
    icon.addComponent<engine::RectTransform>();
    icon.setActive(false);
    from = &makeObject("Button", &canvas).transform();
    from->setPosition({100.0f, 100.0f, 0.0f});
    to = &makeObject("Counter", &canvas).transform();
    to->setPosition({500.0f, 900.0f, 0.0f});
    animation = makeObject("Animation").addComponent<CurrencyAnimation>();
    animation->currencyEffectImage = icon.getComponent<engine::RectTransform>();
    iconParent = &canvas.transform();
  }
  // The flying copies become children of the canvas beside the three made by the constructor.
  // Another child added to the canvas there would have to be counted here and in the loop that
  // starts at index 3.
  int flyingIcons() const { return iconParent->childCount() - 3; }  // beside the icon, button and counter

  engine::Transform* from = nullptr;
  engine::Transform* to = nullptr;
  engine::Transform* iconParent = nullptr;
  CurrencyAnimation* animation = nullptr;
};

TEST_F(CurrencyAnimationTest, IconsShrinkBeforeTheyArriveAndAreGoneAfterTheLongestFlight) {
  animation->animateCurrency(*from, *to, 0);
  EXPECT_EQ(flyingIcons(), 0);

  // Flights differ in length at random; a fixed seed makes the run repeatable.
  engine::Random::shared().seed(7);
  animation->animateCurrency(*from, *to, 3);
  ASSERT_EQ(flyingIcons(), 3);
  stepSeconds(animation->duration + 0.05f);
  for (int i = 3; i < iconParent->childCount(); ++i) {
    engine::Transform* icon = iconParent->child(i);
    EXPECT_NEAR(icon->localScale().x, 0.0f, 1e-4f) << "the shrink ends with the nominal duration";
  }
  // Brings the total to one and a half times the duration plus 0.1 s, by which time the longest
  // flight must be over. Between the duration and that moment an icon may still be flying, already
  // shrunk to nothing.
  stepSeconds(animation->duration * 0.5f + 0.05f);
  EXPECT_EQ(flyingIcons(), 0);
}

}  // namespace
}  // namespace vandoly::testing
