#pragma once
// The one engine log. Every line goes through here so tests can capture the
// exact texts. Safe to call from any thread; sinks are called under a lock.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

enum class StackTraceMode { None, ScriptOnly, Full };

struct LogEntry {
  LogLevel level;
  std::string text;
};

// What precedes a line of this level on the console: "warning: ", "error: ",
// "exception: ", nothing for info.
const char* logLevelPrefix(LogLevel level);

class Log {
 public:
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void exception(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  // The global switch: when off, nothing reaches any sink.
  static void setEnabled(bool enabled);
  static bool enabled();

  static void setStackTraceMode(LogLevel level, StackTraceMode mode);
  static StackTraceMode stackTraceMode(LogLevel level);

  // Lines go to standard error unless this is switched off (tests do).
  static void setConsoleOutput(bool on);

  using Sink = std::function<void(const LogEntry&)>;
  // Returns an id for removeSink.
  static int addSink(Sink sink);
  static void removeSink(int id);
};

// Records every line while alive; tests read `entries` or ask `contains`.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> entries() const;
  std::vector<std::string> texts() const;
  bool contains(std::string_view fragment) const;
  int count(std::string_view fragment) const;
  void clear();

 private:
  int sinkId_;
  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace engine
