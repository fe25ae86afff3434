/*
 * Answers requests for sign-in, profiles, scores and statistics from the values in controls and
 * from boards kept in memory. The asynchronous requests go through answer(), which queues a lambda
 * on the engine's delayed calls; the lambda does the work and calls the caller's callback, so
 * state is judged when the answer runs, not when the request is made. A successful score report
 * changes boards_ and rewrites the JSON file that loadStore() read when the service was created.
 * The leaderboard screens skip that queue: they format the stored boards at once and hand the
 * lines to LeaderboardScreen.
 */
#include "sdk/games/GamesService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "sdk/games/LeaderboardScreen.h"

namespace sdk::games {

namespace {

// Owner key of the stand-in's delayed calls: above every object's instance id (those count up from
// 1), so no behaviour's cancel can reach them.
constexpr std::uint64_t kInvokeOwner = ~std::uint64_t{0} - 0x6A;
constexpr const char* kStoreName = "games_service.json";

// Wall-clock time, because the value is written to the store and must still mean the same moment
// in a later run.
std::int64_t nowUnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Looks the service up in the current engine, so another engine gets its own boards and session.
// The path has to be set before loadStore() reads it; without a data folder it stays empty, which
// turns both loading and saving off.
GamesService& GamesService::instance() {
  eng::Engine& engine = eng::Engine::current();
  if (auto* s = engine.system<GamesService>()) return *s;
  auto created = std::make_unique<GamesService>();
  if (!engine.config().dataDir.empty()) created->storeFile_ = engine.config().dataDir / kStoreName;
  created->loadStore();
  return engine.addSystem(std::move(created));
}

// Common path of the delayed requests. The delay is read here, at request time, and a negative one
// counts as 0; other controls are read inside `fn`, so changing them before the answer arrives
// changes the outcome.
void GamesService::answer(std::function<void()> fn) {
  ++requests_;
  ++pending_;
  eng::Engine& engine = eng::Engine::current();
  // The service outlives every answer it schedules: both belong to the same engine, and the engine
  // drops pending calls with itself.
  engine.invokes().add(
      kInvokeOwner, "GamesServiceAnswer", engine.time().time + std::max(0.0f, controls.answerDelay), -1,
      [this, fn = std::move(fn)] {
        // Lowered before `fn` runs, so a callback that reads pendingAnswers() doesn't count its
        // own answer, and a request made from within it is counted on top correctly.
        --pending_;
        fn();
      },
      "GamesService");
}

// Both sign-in paths call this only while signed out, since they test signedIn_ first. A refusal
// leaves signedIn_ as it was.
bool GamesService::finishSignIn() {
  if (controls.signInSucceeds) signedIn_ = true;
  if (debugLog_) eng::log::info(std::string("[GamesService] sign-in ") + (signedIn_ ? "succeeded" : "failed"));
  // The stand-in's account picker: what a player would see, told in the log.
  if (signedIn_) eng::log::info("[GamesService] signed in as " + controls.player.name + " (" + controls.player.id + ")");
  return signedIn_;
}

void GamesService::signIn(std::function<void(bool, const std::string&)> done) {
  answer([this, done = std::move(done)] {
    // Tested when the answer runs: of two sign-ins queued together, the second finds the first
    // one's session and succeeds without another log line.
    const bool ok = signedIn_ || finishSignIn();
    if (done) done(ok, ok ? std::string() : controls.failureText);
  });
}

void GamesService::authenticate(std::function<void(SignInStatus)> done) {
  answer([this, done = std::move(done)] {
    const bool ok = signedIn_ || finishSignIn();
    if (done) done(ok ? SignInStatus::Success : controls.failureStatus);
  });
}

void GamesService::manuallyAuthenticate(std::function<void(SignInStatus)> done) { authenticate(std::move(done)); }

PlayerProfile GamesService::localUser() const { return signedIn_ ? controls.player : PlayerProfile{}; }

void GamesService::reportScore(std::int64_t value, const std::string& leaderboardId, std::function<void(bool)> done) {
  // The id is captured by value because the caller's string may be gone by the time the answer
  // runs. Being signed in is also checked then, so a sign-out in between makes the report fail.
  answer([this, value, leaderboardId, done = std::move(done)] {
    const bool ok = signedIn_ && !leaderboardId.empty() && controls.reportSucceeds;
    if (ok) {
      std::vector<StoredScore>& board = boards_[leaderboardId];
      auto mine = std::find_if(board.begin(), board.end(),
                               [&](const StoredScore& s) { return s.userId == controls.player.id; });
      // One entry per player and board. With 3900 stored, a report of 3600 or of 3900 again
      // changes neither value nor date, yet it still answers true; 4000 replaces both.
      if (mine == board.end()) {
        board.push_back({controls.player.id, value, nowUnixSeconds()});
      } else if (value > mine->value) {
        mine->value = value;
        mine->unixSeconds = nowUnixSeconds();
      }
      saveStore();
    }
    if (done) done(ok);
  });
}

// Sorts a copy, so boards_ and the file keep their own order. Ranks are positions and ties don't
// share one: values 500, 300, 300 get ranks 1, 2, 3.
std::vector<LeaderboardScore> GamesService::storedScores(const std::string& leaderboardId) const {
  std::vector<LeaderboardScore> out;
  auto it = boards_.find(leaderboardId);
  if (it == boards_.end()) return out;
  std::vector<StoredScore> sorted = it->second;
  // Equal values keep the order in which they were first reached.
  std::stable_sort(sorted.begin(), sorted.end(), [](const StoredScore& a, const StoredScore& b) { return a.value > b.value; });
  int rank = 0;
  for (const StoredScore& s : sorted) {
    LeaderboardScore score;
    score.leaderboardId = leaderboardId;
    score.userId = s.userId;
    score.value = s.value;
    score.formatted = formatFlightTime(s.value);
    score.rank = ++rank;
    score.date = std::chrono::system_clock::time_point(std::chrono::seconds(s.unixSeconds));
    out.push_back(std::move(score));
  }
  return out;
}

void GamesService::loadScores(const std::string& leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done) {
  answer([this, leaderboardId, done = std::move(done)] {
    if (done) done(storedScores(leaderboardId));
  });
}

void GamesService::loadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<PlayerProfile>)> done) {
  answer([this, ids, done = std::move(done)] {
    std::vector<PlayerProfile> found;
    // An id asked for twice is returned twice. The local player is matched before the others, and
    // is found even while signed out.
    for (const std::string& id : ids) {
      if (id == controls.player.id) {
        found.push_back(controls.player);
        continue;
      }
      auto other = std::find_if(controls.others.begin(), controls.others.end(),
                                [&](const PlayerProfile& p) { return p.id == id; });
      if (other != controls.others.end()) found.push_back(*other);
    }
    if (done) done(std::move(found));
  });
}

void GamesService::loadPlayerStats(std::function<void(int, const PlayerStats&)> done) {
  answer([this, done = std::move(done)] {
    if (!done) return;
    // Being signed out takes precedence over statsStatus. A zero or negative statsStatus counts as
    // success.
    if (!signedIn_) {
      done(1, PlayerStats{});
    } else if (controls.statsStatus > 0) {
      done(controls.statsStatus, PlayerStats{});
    } else {
      done(0, controls.stats);
    }
  });
}

// Falls back to the id itself, so a stored score whose player is not in controls still gets a
// readable line.
std::string GamesService::playerName(const std::string& id) const {
  if (id == controls.player.id) return controls.player.name;
  for (const PlayerProfile& other : controls.others)
    if (other.id == id) return other.name;
  return id;
}

// An entry of 3900 seconds by the default player, ranked first, reads "#1   Pilot   01h 05m". The
// result is never empty, as a board without entries gives one placeholder line.
std::vector<std::string> GamesService::screenLines(const std::string& leaderboardId) const {
  std::vector<std::string> lines;
  for (const LeaderboardScore& score : storedScores(leaderboardId))
    lines.push_back("#" + std::to_string(score.rank) + "   " + playerName(score.userId) + "   " + score.formatted);
  if (lines.empty()) lines.push_back("No scores yet");
  return lines;
}

void GamesService::showLeaderboardUI() {
  shownScreens_.push_back("ALL");
  eng::log::info("[GamesService] leaderboard screen: all leaderboards");
  // Every board the service keeps, each heading its own entries.
  std::vector<std::string> lines;
  // The map is ordered, so boards come in order of id, whatever order they were created in.
  for (const auto& [id, entries] : boards_) {
    (void)entries;
    lines.push_back(id + ":");
    for (const std::string& line : screenLines(id)) lines.push_back("  " + line);
  }
  if (lines.empty()) lines.push_back("No scores yet");
  // Headings count towards the limit too: three boards with two entries each make nine lines, and
  // the last one is cut.
  if (lines.size() > LeaderboardScreen::kMaxLines) lines.resize(LeaderboardScreen::kMaxLines);
  LeaderboardScreen::show("All leaderboards", lines);
}

void GamesService::showLeaderboardUI(const std::string& leaderboardId) {
  shownScreens_.push_back(leaderboardId);
  eng::log::info("[GamesService] leaderboard screen: " + leaderboardId);
  LeaderboardScreen::show("Leaderboard " + leaderboardId, screenLines(leaderboardId));
}

// Leftover seconds are dropped, not rounded: 3659 gives 60 minutes, so "01h 00m". Hours are not
// wrapped into days and may grow past two digits: 360000 gives "100h 00m". Negative values read as
// zero.
std::string GamesService::formatFlightTime(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t minutes = seconds / 60;
  auto twoDigits = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return twoDigits(minutes / 60) + "h " + twoDigits(minutes % 60) + "m";
}

void GamesService::loadStore() {
  boards_.clear();
  storeWritable_ = true;
  if (storeFile_.empty() || !eng::files::exists(storeFile_)) return;
  const auto text = eng::files::readAll(storeFile_);
  // With exceptions turned off, bad JSON gives a discarded value, and an unreadable file gives
  // null. Neither is an object, so both take the damaged-file branch below.
  const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object() || !doc.contains("leaderboards") || !doc["leaderboards"].is_object()) {
    // A damaged file costs the stored boards, never the run; it is kept aside, not overwritten.
    std::string why;
    if (const auto aside = eng::files::moveAside(storeFile_, &why)) {
      eng::log::warning("[GamesService] ignoring unreadable " + storeFile_.string() + "; moved it to " + aside->string());
    } else {
      storeWritable_ = false;
      eng::log::warning("[GamesService] ignoring unreadable " + storeFile_.string() + ", which " + why +
                        "; scores stay in memory this run");
    }
    return;
  }
  for (const auto& [id, entries] : doc["leaderboards"].items()) {
    if (!entries.is_array()) continue;
    for (const auto& e : entries) {
      // A malformed entry is skipped without giving up the rest of its board. It is also gone from
      // the file after the next save, which writes only what boards_ holds.
      if (!e.is_object() || !e.contains("user") || !e["user"].is_string() || !e.contains("value") ||
          !e["value"].is_number_integer())
        continue;
      StoredScore s;
      s.userId = e["user"].get<std::string>();
      s.value = e["value"].get<std::int64_t>();
      // The date is optional; without it the entry keeps 0, the start of the Unix epoch.
      if (e.contains("date") && e["date"].is_number_integer()) s.unixSeconds = e["date"].get<std::int64_t>();
      boards_[id].push_back(std::move(s));
    }
  }
}

// Rewrites the whole file from boards_. It does nothing without a path, or when a damaged file
// could not be moved aside, so that file is left as it is.
void GamesService::saveStore() const {
  if (storeFile_.empty() || !storeWritable_) return;
  nlohmann::json boards = nlohmann::json::object();
  for (const auto& [id, entries] : boards_) {
    nlohmann::json list = nlohmann::json::array();
    for (const StoredScore& s : entries) list.push_back({{"user", s.userId}, {"value", s.value}, {"date", s.unixSeconds}});
    boards[id] = std::move(list);
  }
  const nlohmann::json doc = {{"leaderboards", std::move(boards)}};
  // The folder must exist before the write. A failure is only logged: the scores stay in boards_,
  // and the next accepted report tries again.
  if (!eng::files::ensureDirectory(storeFile_.parent_path()) || !eng::files::atomicWrite(storeFile_, doc.dump(2)))
    eng::log::warning("[GamesService] could not write " + storeFile_.string());
}

}  // namespace sdk::games
