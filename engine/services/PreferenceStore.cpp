/*
 * Mirrors a small SQLite table in memory: gets read values_ alone, while sets and deletes change
 * both the map and the database. The first change opens a transaction that later changes join,
 * until commit ends it from save, from the end of the outermost batch or from the destructor. When
 * db_ is null, only the map works. Preferences holds the one store that the static calls share and
 * opens it on first use.
 */
#include "engine/services/PreferenceStore.h"

#include <sqlite3.h>

#include <exception>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/services/Application.h"

namespace engine {

namespace {

// These numbers must match the order of the alternatives in Value: write stores value.index() and
// loadAll switches on Kind. A float has index 1, which is FloatKind. They are also kept in the
// file, so renumbering would misread existing stores.
enum Kind { IntKind = 0, FloatKind = 1, StringKind = 2 };

// sqlite3_open leaves a null handle only when it cannot allocate one, hence the fixed text.
std::string sqliteMessage(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

}  // namespace

// Tries the existing file, then a fresh one after moving the old aside, then memory. The result in
// ec is not examined: without the folder both opens fail and the memory store takes over.
PreferenceStore::PreferenceStore(const std::filesystem::path& folder) {
  std::filesystem::path path = folder / fileName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (openFile(path)) return;
  moveAside(path);
  if (openFile(path)) return;
  Log::error("Preference store: cannot create " + path.string() + "; preferences are kept in memory for this run");
  openMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::inMemory() {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore());
  store->openMemory();
  return store;
}

PreferenceStore::~PreferenceStore() {
  commit();
  closeDatabase();
}

bool PreferenceStore::openFile(const std::filesystem::path& path) {
  closeDatabase();
  // SQLite reads little or nothing of the file here, so a file that is no database is usually
  // noticed only by the statements below. Even a failed open can leave a handle, which has to be
  // closed.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    closeDatabase();
    return false;
  }
  // WAL with full sync: a commit is one append and one sync, and a killed
  // process leaves the last committed state.
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") ||
      !exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") ||
      !prepare() || !loadAll()) {
    // Drops the statements and the connection before the constructor renames the file or opens
    // another.
    closeDatabase();
    return false;
  }
  file_ = path;
  return true;
}

void PreferenceStore::openMemory() {
  closeDatabase();
  file_.clear();
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
      !exec("CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") || !prepare()) {
    // Nothing can be stored, but reads and writes still work on the table.
    Log::error("Preference store: no in-memory database: " + sqliteMessage(db_));
    closeDatabase();
  }
}

bool PreferenceStore::prepare() {
  return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM preferences WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK;
}

bool PreferenceStore::loadAll() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &select, nullptr) != SQLITE_OK)
    return false;
  // Rows are read into an empty map, so nothing from an earlier attempt mixes with them.
  values_.clear();
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    switch (sqlite3_column_int(select, 1)) {
      case IntKind: values_[key] = sqlite3_column_int(select, 2); break;
      case FloatKind: values_[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
      case StringKind: {
        const unsigned char* text = sqlite3_column_text(select, 2);
        values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        break;
      }
      default: break;  // a row this version does not know: left alone
    }
  }
  sqlite3_finalize(select);
  // The loop also ends on a read error. Only SQLITE_DONE means that the last row was reached; any
  // other code makes openFile fail.
  return rc == SQLITE_DONE;
}

void PreferenceStore::closeDatabase() {
  // Statements go first, because sqlite3_close refuses to close a connection that still has some.
  // Finalizing null does nothing, so this also works on a half-opened store.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  inTransaction_ = false;
}

void PreferenceStore::moveAside(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::filesystem::path aside;
  // Takes the first free number, so earlier broken stores are not overwritten: with .broken-1
  // present, this one becomes .broken-2.
  for (int n = 1;; ++n) {
    aside = path;
    aside += ".broken-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  // The journal files go with it: left behind, they would be replayed into
  // the fresh store.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    // The empty suffix moves the database itself; preferences.db-wal becomes
    // preferences.db.broken-1-wal, which still matches its database by name.
    std::filesystem::path from = path, to = aside;
    from += suffix;
    to += suffix;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  Log::error("Preference store: " + path.string() + " could not be opened; moved aside to " + aside.string() +
             " and a fresh store was started");
}

bool PreferenceStore::exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PreferenceStore::beginIfNeeded() {
  // SQLite rejects a BEGIN inside a transaction, hence the flag. It stays false when BEGIN fails,
  // so the next change tries again.
  if (inTransaction_ || !db_) return;
  if (exec("BEGIN IMMEDIATE"))
    inTransaction_ = true;
  else
    Log::error("Preference store: cannot begin a write: " + sqliteMessage(db_));
}

// The transparent hash and comparison let the map be searched by string_view without building a
// string. The pointer holds until the entry is erased.
const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  const Value* v = find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  const Value* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, const std::string& defaultValue) const {
  const Value* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : defaultValue;
}

bool PreferenceStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void PreferenceStore::setInt(std::string_view key, int value) { write(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { write(key, value); }
void PreferenceStore::setString(std::string_view key, const std::string& value) { write(key, value); }

void PreferenceStore::write(std::string_view key, Value value) {
  if (db_) {
    beginIfNeeded();
    // The length is passed because a string_view need not end in a null. SQLITE_TRANSIENT makes
    // SQLite copy the bytes, as the binding stays on the statement after the caller's memory may
    // be gone.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (auto* i = std::get_if<int>(&value))
      sqlite3_bind_int(upsert_, 3, *i);
    else if (auto* f = std::get_if<float>(&value))
      sqlite3_bind_double(upsert_, 3, *f);
    else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE)
      Log::error("Preference store: cannot write \"" + std::string(key) + "\": " + sqliteMessage(db_));
    // A statement that has been stepped must be reset before it can be bound again.
    sqlite3_reset(upsert_);
  }
  // Done whatever the database said, so gets see the new value for the rest of the run even when
  // it could not be stored.
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

void PreferenceStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  // An absent key returns before a transaction is opened.
  if (it == values_.end()) return;
  values_.erase(it);
  if (!db_) return;
  beginIfNeeded();
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(remove_) != SQLITE_DONE)
    Log::error("Preference store: cannot delete \"" + std::string(key) + "\": " + sqliteMessage(db_));
  sqlite3_reset(remove_);
}

void PreferenceStore::deleteAll() {
  values_.clear();
  if (!db_) return;
  beginIfNeeded();
  // Also removes rows of an unknown kind, which loadAll left out of values_.
  if (!exec("DELETE FROM preferences")) Log::error("Preference store: cannot delete all: " + sqliteMessage(db_));
}

void PreferenceStore::save() {
  if (batchDepth_ == 0) commit();
}

void PreferenceStore::commit() {
  if (!inTransaction_) return;
  inTransaction_ = false;
  if (!exec("COMMIT")) {
    Log::error("Preference store: cannot save: " + sqliteMessage(db_));
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    exec("ROLLBACK");
  }
}

void PreferenceStore::batch(const std::function<void()>& changes) {
  // A savepoint per batch, so that a failing inner batch takes back only its
  // own writes; the map is restored from a copy (the store is small, and
  // batches come with events, not frames).
  beginIfNeeded();
  // Marks the point to return to on top of writes already pending. If A is pending and the batch
  // writes B and throws, B is taken back and A stays. Nested batches can share the name, since
  // SQLite picks the most recent savepoint that has it.
  const bool savepoint = inTransaction_ && exec("SAVEPOINT batch");
  const auto before = values_;
  ++batchDepth_;
  try {
    changes();
  } catch (...) {
    --batchDepth_;
    values_ = before;
    // ROLLBACK TO undoes the writes but keeps the savepoint; RELEASE then removes it.
    if (savepoint && !(exec("ROLLBACK TO batch") && exec("RELEASE batch")))
      Log::error("Preference store: cannot take back a failed batch: " + sqliteMessage(db_));
    std::string reason = "an exception of unknown type";
    try {
      // Raises the current exception again only to read its message; the throw at the end passes
      // it on to the caller.
      throw;
    } catch (const std::exception& e) {
      reason = e.what();
    } catch (...) {
    }
    Log::error("Preference store: a batch of changes failed and was not stored: " + reason);
    throw;
  }
  --batchDepth_;
  if (savepoint && !exec("RELEASE batch")) Log::error("Preference store: cannot end a batch: " + sqliteMessage(db_));
  // An inner batch ends with the depth still above 0 and only releases its savepoint, so its
  // writes wait for the outermost commit.
  if (batchDepth_ == 0) commit();
}

namespace {
std::unique_ptr<PreferenceStore>& current() {
  // Built on the first call, so use does not depend on the initialization order of other statics.
  static std::unique_ptr<PreferenceStore> store;
  return store;
}
}  // namespace

void Preferences::open(const std::filesystem::path& folder) { use(std::make_unique<PreferenceStore>(folder)); }

// The assignment destroys the previous store, whose destructor commits what was pending.
void Preferences::use(std::unique_ptr<PreferenceStore> store) { current() = std::move(store); }

void Preferences::close() { current().reset(); }

PreferenceStore& Preferences::store() {
  if (!current()) open(Application::persistentDataPath());
  // The reference holds only until the next open, use or close.
  return *current();
}

}  // namespace engine
