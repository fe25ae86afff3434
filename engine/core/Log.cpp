/*
 * Sends each line that passes the level filter to stderr, then the log file, then the sinks in the
 * order they were added. One mutex guards the file and the sink map and stays locked while sinks
 * run, so a sink must not write to the log or add or remove sinks itself. Capture is built on the
 * same sink calls and stores its lines under a mutex of its own.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace eng::log {
namespace {

struct State {
  std::mutex mutex;
  std::map<SinkId, std::function<void(const Line&)>> sinks;
  SinkId nextId = 1;
  std::FILE* file = nullptr;
  std::atomic<int> minLevel{static_cast<int>(Level::Info)};
  std::atomic<bool> toStderr{true};
};

// Built on first use, so logging from another file's static initialiser finds it ready.
State& state() {
  static State s;
  return s;
}

}  // namespace

const char* levelName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

void write(Level level, std::string_view text) {
  State& s = state();
  // The level is checked before the text is copied or the lock taken, so a dropped line costs one
  // atomic read.
  if (static_cast<int>(level) < s.minLevel.load()) return;
  Line line{level, std::string(text)};
  std::lock_guard lock(s.mutex);
  if (s.toStderr.load()) std::fprintf(stderr, "[%s] %s\n", levelName(level), line.text.c_str());
  if (s.file) {
    std::fprintf(s.file, "[%s] %s\n", levelName(level), line.text.c_str());
    // Flushing per line hands the text to the system at once, so it is not lost in the stdio
    // buffer if the process crashes.
    std::fflush(s.file);
  }
  for (auto& [id, sink] : s.sinks) sink(line);
}

void setMinLevel(Level level) { state().minLevel = static_cast<int>(level); }
Level minLevel() { return static_cast<Level>(state().minLevel.load()); }
void setStderrEnabled(bool enabled) { state().toStderr = enabled; }

bool setLogFile(const std::string& path) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so when the new one cannot be opened file logging stays off.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

SinkId addSink(std::function<void(const Line&)> sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  SinkId id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void removeSink(SinkId id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

Capture::Capture() {
  // The sink holds this object's address, which is why the object must stay in place until its
  // destructor removes the sink.
  id_ = addSink([this](const Line& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

// removeSink waits for the log mutex, so a write under way on another thread finishes before the
// members are destroyed.
Capture::~Capture() { removeSink(id_); }

std::vector<Line> Capture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool Capture::contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool Capture::contains(Level level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const Line& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int Capture::count(Level level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Line& l : lines_)
    if (l.level == level) ++n;
  return n;
}

void Capture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace eng::log
