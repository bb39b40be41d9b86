/*
 * Sends each log line to standard error and to a set of registered sinks, with one process-wide
 * state behind the static calls. The level shortcuts go through write, which checks the global
 * switch, then prints and calls the sinks under one mutex. LogCapture is such a sink: it registers
 * on construction, copies entries into its own store under a second mutex, and unregisters on
 * destruction.
 */
#include "engine/log/Log.h"

#include <array>
#include <atomic>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

// The switches are atomic so they can be read or set without the mutex; the sinks, the ids and the
// trace modes need it held.
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  std::atomic<bool> enabled{true};
  std::atomic<bool> console{true};
  // Indexed by the numeric value of LogLevel, so a new level needs a further element here.
  std::array<StackTraceMode, 4> traces{StackTraceMode::ScriptOnly, StackTraceMode::ScriptOnly,
                                       StackTraceMode::ScriptOnly, StackTraceMode::ScriptOnly};
};

// Built on first use, so logging from another file's static initialiser finds a ready state.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* logLevelPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
  }
  return "";
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }
void Log::exception(std::string_view text) { write(LogLevel::Exception, text); }

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  // Tested before the text is copied or the lock taken, which keeps a disabled log cheap. A call
  // already past this point still delivers its line after setEnabled(false).
  if (!s.enabled) return;
  LogEntry entry{level, std::string(text)};
  std::lock_guard lock(s.mutex);
  // One write per line: standard error is unbuffered, so the line is out
  // before the call returns, whole, even when the process is killed next.
  if (s.console) std::cerr << (logLevelPrefix(level) + entry.text + '\n');
  // Sinks run in id order, which is the order they were added. The mutex is held and not
  // recursive, so a sink must not log, add or remove sinks, or touch the trace modes.
  for (auto& [id, sink] : s.sinks) sink(entry);
}

void Log::setEnabled(bool enabled) { state().enabled = enabled; }
bool Log::enabled() { return state().enabled; }

void Log::setStackTraceMode(LogLevel level, StackTraceMode mode) {
  std::lock_guard lock(state().mutex);
  state().traces[static_cast<size_t>(level)] = mode;
}

StackTraceMode Log::stackTraceMode(LogLevel level) {
  std::lock_guard lock(state().mutex);
  return state().traces[static_cast<size_t>(level)];
}

void Log::setConsoleOutput(bool on) { state().console = on; }

int Log::addSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  int id = state().nextId++;
  state().sinks.emplace(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  std::lock_guard lock(state().mutex);
  state().sinks.erase(id);
}

// Has its own mutex because a test may read the entries while another thread is logging.
struct LogCapture::Store {
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : store_(std::make_unique<Store>()) {
  // The sink holds the raw Store pointer rather than this, so the store must outlive the
  // registration.
  Store* store = store_.get();
  sinkId_ = Log::addSink([store](const LogEntry& e) {
    std::lock_guard lock(store->mutex);
    store->entries.push_back(e);
  });
}

LogCapture::~LogCapture() {
  // Must run before store_ is destroyed. removeSink waits for a write in progress, so once it
  // returns no sink call can reach the store.
  Log::removeSink(sinkId_);
}

std::vector<LogEntry> LogCapture::entries() const {
  std::lock_guard lock(store_->mutex);
  // Returns a copy, which callers can walk without the lock while new lines arrive.
  return store_->entries;
}

std::vector<std::string> LogCapture::texts() const {
  std::vector<std::string> out;
  for (auto& e : entries()) out.push_back(e.text);
  return out;
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts entries holding the fragment, not occurrences: "a a" counts once for "a". An empty
// fragment matches each entry.
int LogCapture::count(std::string_view fragment) const {
  int n = 0;
  for (auto& e : entries())
    if (e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::clear() {
  std::lock_guard lock(store_->mutex);
  store_->entries.clear();
}

}  // namespace engine
