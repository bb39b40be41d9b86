#pragma once
// The key-value preference store: ints, floats and strings by key, kept in one
// SQLite file (`preferences.db`) in a folder, normally the persistent data
// folder (Application::persistentDataPath()).
//
//   engine::Preferences::setInt("levelIndex", 3);
//   engine::Preferences::save();                       // flush: survives a crash from here on
//   int level = engine::Preferences::getInt("levelIndex", 0);
//
// Writes
// - Every set/delete is applied at once to what later gets see, and joins an
//   open SQLite transaction. `save()` commits it: a flushed write survives the
//   process being killed; an unflushed one may be lost, but never half-written
//   (the file always holds a state as of some flush). Closing the store (its
//   destructor, Preferences::close) also commits.
// - A key holds one kind of value. Setting it with another kind replaces the
//   value; a get of another kind than the stored one returns the default
//   (getFloat("k") on an int key gives the default, as getInt does on a float).
//
// Batches
// - Writes that only make sense together (a level's next index and the gems
//   it earned, a price paid and the item bought) go in one batch:
//     Preferences::batch([] {
//       Preferences::setInt("LevelIndex", 4);
//       Preferences::setInt("CurrencyCount", 450);
//     });
//   They are committed in one transaction as the outermost batch ends, so a
//   killed process keeps all of them or none. A batch inside a batch joins
//   the outer one; a save() inside a batch commits at the outermost end.
// - A batch that throws commits nothing of its own: its writes (and deletes)
//   are taken back, in the file and in what gets see, the error is logged
//   and the exception goes on to the caller. Writes made before it stay
//   pending, as they were.
//
// Opening
// - A store file that cannot be opened or read as a store is moved aside to
//   `preferences.db.broken-N` (with its journal files; never deleted), a fresh
//   one is created, and an error is logged naming both paths. When even that
//   fails (unwritable folder) the store lives in memory for this run, again
//   with an error logged.
//
// Cost: gets read an in-memory table (no SQL); a set runs one prepared
// statement; save() is one commit with a disk sync (milliseconds on a phone):
// call it at checkpoints, not every frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  // Opens or creates `folder/preferences.db` (the folder is created too).
  explicit PreferenceStore(const std::filesystem::path& folder);
  // A store that keeps nothing beyond its own life.
  static std::unique_ptr<PreferenceStore> inMemory();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, const std::string& defaultValue = {}) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, const std::string& value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Commits every write since the last save; inside a batch, at its end.
  void save();

  // Runs `changes` as one batch (see above).
  void batch(const std::function<void()>& changes);

  // The store file; empty for a store in memory.
  const std::filesystem::path& file() const { return file_; }

  static constexpr const char* fileName = "preferences.db";

 private:
  using Value = std::variant<int, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  PreferenceStore() = default;
  bool openFile(const std::filesystem::path& path);
  void openMemory();
  bool prepare();
  bool loadAll();
  void closeDatabase();
  void moveAside(const std::filesystem::path& path);
  void write(std::string_view key, Value value);
  void beginIfNeeded();
  void commit();
  bool exec(const char* sql);
  const Value* find(std::string_view key) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  bool inTransaction_ = false;
  int batchDepth_ = 0;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

// The game's one store, reached statically. Opened on first use in
// Application::persistentDataPath() unless `open` or `use` came first; tests
// open one in a temporary folder or use PreferenceStore::inMemory().
class Preferences {
 public:
  static void open(const std::filesystem::path& folder);
  static void use(std::unique_ptr<PreferenceStore> store);
  // Commits and closes the store; the next use opens the default one again.
  static void close();
  static PreferenceStore& store();

  static int getInt(std::string_view key, int defaultValue = 0) { return store().getInt(key, defaultValue); }
  static float getFloat(std::string_view key, float defaultValue = 0.0f) {
    return store().getFloat(key, defaultValue);
  }
  static std::string getString(std::string_view key, const std::string& defaultValue = {}) {
    return store().getString(key, defaultValue);
  }
  static void setInt(std::string_view key, int value) { store().setInt(key, value); }
  static void setFloat(std::string_view key, float value) { store().setFloat(key, value); }
  static void setString(std::string_view key, const std::string& value) { store().setString(key, value); }
  static bool hasKey(std::string_view key) { return store().hasKey(key); }
  static void deleteKey(std::string_view key) { store().deleteKey(key); }
  static void deleteAll() { store().deleteAll(); }
  static void save() { store().save(); }
  static void batch(const std::function<void()>& changes) { store().batch(changes); }
};

}  // namespace engine
