/*
 * Checks the preference store against real files, including what is left after its process dies.
 * Writes show at once in the open store but reach the file only on save, at the end of an
 * outermost batch or when the store is destroyed. To see the difference, child processes are
 * killed with SIGKILL and the parent reopens the folder. The remaining tests cover files and
 * folders that cannot be used, and the static facade over one open store.
 */
#include "engine/services/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sstream>

#include "engine/log/Log.h"
#include "tests/engine/services/ServiceTestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  PreferenceStoreTest() { Log::setConsoleOutput(false); }
  ~PreferenceStoreTest() override { Log::setConsoleOutput(true); }

  fs::path file() const { return folder / PreferenceStore::fileName; }
  // Reads in binary, so the bytes can be compared exactly.
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs `steps` on the store in a child process that is then killed, so
  // only what reached the file is left.
  static void runAndKill(const fs::path& where, const std::function<void(PreferenceStore&)>& steps) {
    pid_t child = fork();
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Opened after the fork, so the open file belongs to the child alone.
      PreferenceStore store(where);
      steps(store);
      // SIGKILL cannot be caught, so no destructor or exit handler gets to commit pending changes.
      kill(getpid(), SIGKILL);
      _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checks for SIGKILL by name, so that a child that crashed earlier in its steps is not taken
    // for a finished one.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  LogCapture log;
  testing::ServiceTestFolder temp;
  // Copied from `temp`, which therefore has to be declared before it.
  const fs::path folder = temp.path();
};

TEST_F(PreferenceStoreTest, ValuesAreReadBackByKindWithDefaultsForOtherKinds) {
  PreferenceStore store(folder);
  store.setInt("level", 7);
  store.setFloat("volume", 0.1f);
  // Quotes, SQL text and non-ASCII bytes have to come back unchanged, as plain data.
  store.setString("name", "It's \"quoted\"; DROP TABLE preferences; -- \xc3\xa9");

  EXPECT_EQ(store.getInt("level", -1), 7);
  // Compared for exact equality: the float must not change on its way through the store.
  EXPECT_EQ(store.getFloat("volume", -1.0f), 0.1f);
  EXPECT_EQ(store.getString("name"), "It's \"quoted\"; DROP TABLE preferences; -- \xc3\xa9");
  // Another kind than the stored one reads as the default.
  EXPECT_EQ(store.getFloat("level", -1.0f), -1.0f);
  EXPECT_EQ(store.getInt("volume", -1), -1);
  EXPECT_EQ(store.getString("level", "none"), "none");
  EXPECT_EQ(store.getInt("missing", -1), -1);

  // A set of another kind replaces the value.
  store.setString("level", "seven");
  EXPECT_EQ(store.getInt("level", -1), -1);
  EXPECT_EQ(store.getString("level"), "seven");
}

TEST_F(PreferenceStoreTest, KeyTestAndDeletes) {
  PreferenceStore store(folder);
  store.setInt("a", 1);
  store.setInt("b", 2);
  store.setString("", "empty key");
  EXPECT_TRUE(store.hasKey("a"));
  EXPECT_TRUE(store.hasKey(""));
  EXPECT_FALSE(store.hasKey("c"));

  store.deleteKey("a");
  // Deleting a key that is not there does nothing and is no error.
  store.deleteKey("never there");
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_TRUE(store.hasKey("b"));

  store.deleteAll();
  EXPECT_FALSE(store.hasKey("b"));
  EXPECT_FALSE(store.hasKey(""));
  // The store stays usable after everything was deleted.
  store.setInt("after", 3);
  EXPECT_EQ(store.getInt("after"), 3);
}

TEST_F(PreferenceStoreTest, SurvivesARestartOfTheProcess) {
  {
    PreferenceStore store(folder);
    store.setInt("flushed", 1);
    store.setFloat("pi", 3.14159f);
    store.save();
    store.setString("closed", "kept at close");  // committed by the destructor
    store.setInt("deleted", 5);
    store.save();
    // This deletion comes after the last save, so like "closed" it relies on the destructor at the
    // end of the block.
    store.deleteKey("deleted");
  }
  PreferenceStore reopened(folder);
  EXPECT_EQ(reopened.getInt("flushed"), 1);
  EXPECT_EQ(reopened.getFloat("pi"), 3.14159f);
  EXPECT_EQ(reopened.getString("closed"), "kept at close");
  EXPECT_FALSE(reopened.hasKey("deleted"));
  EXPECT_EQ(reopened.file(), file());
}

TEST_F(PreferenceStoreTest, AKilledProcessKeepsWhatItFlushedAndNothingHalfWritten) {
  {
    // Committed when the block ends, before the fork, so 10 is the value the child's lost
    // overwrite must leave in place.
    PreferenceStore before(folder);
    before.setInt("old", 10);
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferenceStore store(folder);
    store.setInt("flushed", 1);
    store.setString("text", "written");
    store.save();
    // A new key, an overwrite and a deletion follow the last save. All three have to be lost
    // together: "flushed" is back with 1 and "old" with 10.
    store.setInt("unflushed", 2);
    store.setInt("old", 11);
    store.deleteKey("flushed");
    kill(getpid(), SIGKILL);
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PreferenceStore after(folder);
  EXPECT_EQ(after.getInt("flushed", -1), 1);
  EXPECT_EQ(after.getString("text"), "written");
  EXPECT_FALSE(after.hasKey("unflushed"));
  EXPECT_EQ(after.getInt("old"), 10);
  // The file left by the killed process opens normally and is not moved aside as unreadable.
  EXPECT_FALSE(log.contains("could not be opened"));
}

TEST_F(PreferenceStoreTest, ABatchReachesTheFileWholeAtItsEndOrNotAtAll) {
  // `stored` says whether both keys are expected in the file; a case where only one of them
  // arrives fails either way.
  const struct {
    const char* name;
    std::function<void(PreferenceStore&)> steps;
    bool stored;
  } cases[] = {
      {"killed after the batch",
       [](PreferenceStore& s) { s.batch([&] { 
         s.setInt("level", 2);
         s.setInt("gems", 150);
        }); }, true},
      {"killed inside, after a save in it",
       [](PreferenceStore& s) {
         s.batch([&] {
           s.setInt("level", 2);
           // A save inside a batch does not commit, so "level" must be missing along with "gems".
           s.save();
           s.setInt("gems", 150);
           kill(getpid(), SIGKILL);
         });
       },
       false},
      {"killed inside the outer batch after the inner one ended",
       [](PreferenceStore& s) {
         s.batch([&] {
           // The end of an inner batch commits nothing while the outer one is still open.
           s.batch([&] { s.setInt("level", 2); });
           s.setInt("gems", 150);
           kill(getpid(), SIGKILL);
         });
       },
       false},
      {"nested, killed after the outer one ended",
       [](PreferenceStore& s) {
         s.batch([&] {
           s.batch([&] { s.setInt("level", 2); });
           s.batch([&] { s.setInt("gems", 150); });
         });
       },
       true},
  };
  for (const auto& c : cases) {
    // Each case has a folder of its own, so no values are left over from another. It does not
    // exist yet and is made by the store.
    const fs::path where = folder / c.name;
    runAndKill(where, c.steps);
    PreferenceStore after(where);
    EXPECT_EQ(after.hasKey("level"), c.stored) << c.name;
    EXPECT_EQ(after.hasKey("gems"), c.stored) << c.name;
    // Without a default given, a missing int reads as 0.
    EXPECT_EQ(after.getInt("gems"), c.stored ? 150 : 0) << c.name;
  }
}

TEST_F(PreferenceStoreTest, AThrowingBatchTakesBackOnlyItsOwnChangesAndIsLogged) {
  PreferenceStore store(folder);
  store.setInt("kept", 1);
  store.save();
  store.setInt("pending", 2);  // written before the batch, not yet saved
  store.batch([&] {
    store.setInt("outer", 3);
    EXPECT_THROW(store.batch([&] {
      store.setInt("inner", 4);
      store.setInt("outer", 30);
      store.deleteKey("kept");
      throw std::runtime_error("out of stock");
    }),
                 std::runtime_error);
    // The inner batch is undone while the outer one goes on: "inner" is gone, "outer" is back from
    // 30 to 3, and the deleted "kept" is there again.
    EXPECT_FALSE(store.hasKey("inner"));
    EXPECT_EQ(store.getInt("outer"), 3);
    EXPECT_TRUE(store.hasKey("kept"));
  });
  EXPECT_TRUE(log.contains("Preference store: a batch of changes failed and was not stored: out of stock"));

  // What is thrown need not be a std::exception. The int reaches the caller unchanged, the log has
  // no message text to quote, and the deleteAll is undone.
  EXPECT_THROW(store.batch([&] {
    store.deleteAll();
    throw 7;
  }),
               int);
  EXPECT_TRUE(log.contains("failed and was not stored: an exception of unknown type"));
  EXPECT_EQ(store.getInt("pending"), 2);
  store.save();

  PreferenceStore reopened(folder);
  EXPECT_EQ(reopened.getInt("kept"), 1);
  EXPECT_EQ(reopened.getInt("pending"), 2);
  EXPECT_EQ(reopened.getInt("outer"), 3);
  EXPECT_FALSE(reopened.hasKey("inner"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreUsed) {
  const std::string garbage(4096, 'x');
  // In the second round the name ending in ".broken-1" is taken, so the next number is used and
  // the first file is not overwritten.
  for (int round = 1; round <= 2; ++round) {
    std::ofstream(file(), std::ios::binary) << garbage;
    PreferenceStore store(folder);
    fs::path aside = file();
    // += appends to the file name itself, where /= would add a folder level.
    aside += ".broken-" + std::to_string(round);
    EXPECT_EQ(contents(aside), garbage) << "round " << round;
    EXPECT_TRUE(log.contains(file().string() + " could not be opened; moved aside to " + aside.string()));
    EXPECT_EQ(store.file(), file());
    store.setInt("works", round);
    store.save();
    EXPECT_EQ(store.getInt("works"), round);
  }
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeMadeGivesAStoreInMemory) {
  // A plain file stands where a parent folder is needed, so making the folder fails whatever the
  // user's permissions are.
  std::ofstream(folder / "plain-file") << "not a folder";
  PreferenceStore store(folder / "plain-file" / "sub");
  // An empty path is how a store kept in memory shows that it has no file; saving it is still
  // allowed.
  EXPECT_TRUE(store.file().empty());
  EXPECT_TRUE(log.contains("preferences are kept in memory for this run"));
  store.setInt("k", 4);
  store.save();
  EXPECT_EQ(store.getInt("k"), 4);
}

TEST_F(PreferenceStoreTest, TheStaticFacadeUsesTheOpenedStore) {
  Preferences::open(folder);
  Preferences::setInt("facade", 9);
  Preferences::setFloat("f", 1.5f);
  Preferences::setString("s", "x");
  Preferences::save();
  EXPECT_TRUE(Preferences::hasKey("facade"));
  // Closed before another store opens the same file below, so the values read there come from the
  // file.
  Preferences::close();

  // use() is handed the ownership of a ready-made store, while open() makes one from a folder.
  Preferences::use(std::make_unique<PreferenceStore>(folder));
  EXPECT_EQ(Preferences::getInt("facade"), 9);
  EXPECT_EQ(Preferences::getFloat("f"), 1.5f);
  EXPECT_EQ(Preferences::getString("s"), "x");
  Preferences::deleteKey("facade");
  Preferences::deleteAll();
  EXPECT_FALSE(Preferences::hasKey("s"));
  Preferences::use(PreferenceStore::inMemory());
  EXPECT_FALSE(Preferences::hasKey("f"));
  Preferences::close();
}

}  // namespace
}  // namespace engine
