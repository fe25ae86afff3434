#pragma once
// Engine log: every line goes to the installed sinks (stderr and balsa.log by default).
// Game lines carry their own bracketed tag inside the message text.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* levelName(Level level);

struct Line {
  Level level;
  std::string text;
};

void write(Level level, std::string_view text);
inline void debug(std::string_view text) { write(Level::Debug, text); }
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

// Lines below this level are dropped before reaching any sink. Default: Info.
void setMinLevel(Level level);
Level minLevel();

// Whether lines are echoed to stderr (default true; tests and benchmarks may turn it off).
void setStderrEnabled(bool enabled);

// Appends every line to the file at `path` (opened in append mode); an empty path closes it.
// Returns false when the file cannot be opened.
bool setLogFile(const std::string& path);

using SinkId = int;
SinkId addSink(std::function<void(const Line&)> sink);
void removeSink(SinkId id);

// Collects every line written while it lives. Safe to nest.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<Line> lines() const;
  // True when some captured line at `level` (or any level when omitted) contains `fragment`.
  bool contains(std::string_view fragment) const;
  bool contains(Level level, std::string_view fragment) const;
  int count(Level level) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  SinkId id_;
};

}  // namespace eng::log
