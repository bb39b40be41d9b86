// The store's promise under a killed app: the main road is played on a fresh
// data folder and the app is killed with SIGKILL at a random point (a frame,
// then a number of writes to the store), then started again on that folder.
// Wherever the kill lands, the store opens intact, the level index and the
// gems agree (level n reached exactly when the gems of levels 1 .. n-1 were
// awarded, none twice), and the next run goes on from there. 50 trials;
// STRESS=1 runs 1,000. The seed is printed; CRASH_SEED=N replays its kill
// points (where exactly within a write the kill lands is the scheduler's).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/services/PreferenceStore.h"
#include "tests/engine/services/ServiceTestFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGemsPerLevel = 150;  // the level-complete screen's award
// The main road's last log line comes well before its end (level 2 waits
// for the beam); later kill frames would let the run end on its own.
constexpr int kLastKillFrame = 870;
constexpr int kMostWritesBeforeKill = 12;
constexpr int kConcurrentApps = 4;

// As `make run` plays it.
const std::vector<std::string> kRoad = {"--input", VANDOLY_SOURCE_DIR "/content/Input/MainRoad.txt", "--frames",
                                        "1260"};

struct RoadRun {
  bool killed = false;
  int exitCode = -1;
  int lastFrame = -1;  // of the last log line read
  std::string output;
};

// Where a trial's kill lands: once the app has logged a line at `frame` or
// later, after `writes` more writes to the store's files (0: at once). The
// writes are what a kill must not split; counting them puts kills between
// and inside the commits of the frame, which timing alone rarely hits.
struct KillPoint {
  int frame = 0;
  int writes = 0;
};

// Runs the app on `data` (the main road unless other arguments), killing it
// at `kill` when given.
RoadRun playRoad(const fs::path& data, std::optional<KillPoint> kill = std::nullopt,
                 const std::vector<std::string>& arguments = kRoad) {
  std::vector<std::string> words = {VANDOLY_APP, "--content", VANDOLY_SOURCE_DIR "/content", "--data", data.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  RoadRun run;
  fs::create_directories(data);
  const int writes = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (writes < 0 || inotify_add_watch(writes, data.c_str(), IN_MODIFY) < 0) return run;
  int out[2];
  // Close-on-exec: the apps other threads start must not hold this pipe open.
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {  // only async-signal-safe calls from here: other threads may hold locks
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);

  static const std::regex framePrefix(R"(^\[frame (\d+)\])");
  bool armed = false, sent = false;
  int writesLeft = kill ? kill->writes : 0;
  auto killNow = [&] {
    if (!sent) ::kill(child, SIGKILL);
    sent = true;
  };
  std::string pending;
  char buffer[4096];
  pollfd fds[2] = {{out[0], POLLIN, 0}, {writes, POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) < 0) break;
    if (fds[1].revents & POLLIN) {
      for (ssize_t n; (n = read(writes, buffer, sizeof buffer)) > 0;)
        for (char* e = buffer; e < buffer + n; e += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(e)->len)
          if (armed && --writesLeft == 0) killNow();
    }
    if (!(fds[0].revents & (POLLIN | POLLHUP))) continue;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end + 1);
      run.output += line;
      std::smatch m;
      if (!std::regex_search(line, m, framePrefix)) continue;
      run.lastFrame = std::stoi(m[1].str());
      if (kill && !armed && run.lastFrame >= kill->frame) {
        armed = true;
        if (writesLeft == 0) killNow();
      }
    }
  }
  run.output += pending;
  close(out[0]);
  close(writes);
  int status = 0;
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string integrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

struct Progress {
  int level = 1;
  int gems = 0;
};

// The store as the next run finds it, or why it is not sound.
std::variant<Progress, std::string> readStore(const fs::path& data) {
  const fs::path file = data / engine::PreferenceStore::fileName;
  if (!fs::exists(file)) return Progress{};  // killed before the store was made
  if (const std::string integrity = integrityOf(file); integrity != "ok") return "integrity check: " + integrity;
  Progress stored;
  {
    engine::PreferenceStore store(data);
    stored = {store.getInt("LevelIndex", 1), store.getInt("CurrencyCount", 0)};
  }
  fs::path aside = file;
  aside += ".broken-1";
  if (fs::exists(aside)) return "the store could not be opened and was moved aside";
  if (stored.level < 1 || stored.gems != kGemsPerLevel * (stored.level - 1))
    return "level " + std::to_string(stored.level) + " reached with " + std::to_string(stored.gems) + " gems";
  return stored;
}

struct Trial {
  KillPoint kill;
  std::string failure;  // empty when every check held
  bool killedAfterCompletion = false;
};

void play(Trial& trial) {
  engine::testing::ServiceTestFolder data;
  const RoadRun killed = playRoad(data.path(), trial.kill);
  // A kill at a frame's line needs the line as it is written; one that waits
  // for more writes may find the run ending first, which is fine.
  if (killed.lastFrame < trial.kill.frame || (trial.kill.writes == 0 && !killed.killed)) {
    trial.failure = "the run was not killed at its frame (exit " + std::to_string(killed.exitCode) +
                    "; is the log written line by line?)\n" + killed.output;
    return;
  }
  const auto atKill = readStore(data.path());
  if (const auto* why = std::get_if<std::string>(&atKill)) {
    trial.failure = "after the kill: " + *why;
    return;
  }
  const Progress reached = std::get<Progress>(atKill);
  trial.killedAfterCompletion = reached.level > 1;

  const RoadRun next = playRoad(data.path(), std::nullopt, {"--frames", "60"});
  const std::string expected =
      "at level " + std::to_string(reached.level) + " with " + std::to_string(reached.gems) + " gems\n";
  if (next.exitCode != 0 || next.output.find(expected) == std::string::npos) {
    trial.failure = "the next run did not go on " + expected + next.output;
    return;
  }
  const auto afterNext = readStore(data.path());
  if (const auto* why = std::get_if<std::string>(&afterNext)) trial.failure = "after the next run: " + *why;
}

unsigned seedToUse() {
  if (const char* given = std::getenv("CRASH_SEED")) return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
  return std::random_device{}();
}

TEST(CrashConsistency, AKilledMainRoadLeavesTheLevelAndItsGemsTogetherAndTheNextRunGoesOn) {
  const char* stress = std::getenv("STRESS");
  const int count = stress && std::string(stress) == "1" ? 1000 : 50;
  const unsigned seed = seedToUse();
  std::printf("crash-consistency: %d trials, seed %u (CRASH_SEED=%u replays the kill frames)\n", count, seed, seed);
  std::fflush(stdout);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> frames(0, kLastKillFrame);
  std::uniform_int_distribution<int> writes(0, kMostWritesBeforeKill);
  std::vector<Trial> trials(static_cast<size_t>(count));
  for (Trial& t : trials) t.kill = {frames(random), writes(random)};

  // A few apps at once: each spends much of its time waiting for its syncs.
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kConcurrentApps; ++w)
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < trials.size();) play(trials[i]);
    });
  for (std::thread& w : workers) w.join();

  int afterCompletion = 0;
  for (size_t i = 0; i < trials.size(); ++i) {
    const Trial& t = trials[i];
    EXPECT_EQ(t.failure, "") << "seed " << seed << ", trial " << i << ", kill at frame " << t.kill.frame << " after "
                          << t.kill.writes << " writes";
    afterCompletion += t.killedAfterCompletion;
  }
  std::printf("crash-consistency: %d of the kills came after level 1 was stored as completed\n", afterCompletion);
}

}  // namespace
