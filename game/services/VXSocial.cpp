/*
 * Sign-in answers, polls and widget calls all meet in one set of cached fields here. AwakeCustom
 * seeds a placeholder entry for each board, activates the service and may schedule Login, whose
 * successful answer starts the polls. A poll that finds a new name or avatar stores it and raises
 * the social event, while a caller asking earlier gets a default. AddScoreToLeaderboard fills the
 * board lists and collects user ids, and LoadUsers then completes those same entries with names
 * and pictures.
 */
#include "game/services/VXSocial.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "game/services/VXLeaderBoardConfig.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXTools.h"
#include "sdk/games/GamesService.h"

namespace {

// Poll timing after a successful sign-in, seconds of game time.
constexpr float kFirstPollDelay = 2;
constexpr float kPollInterval = 5;
// Counted from AwakeCustom, unlike the other delays, which follow a service answer.
constexpr float kAutoLoginDelay = 0.5f;
constexpr float kScoreTableDelay = 2;
// Two pixels differ when the sum of their squared channel differences reaches this: the largest float
// below 1e-10.
constexpr float kSamePixelEpsilon = 9.9999994e-11f;

sdk::games::GamesService& service() { return sdk::games::GamesService::instance(); }

// Works on its own copy, so the caller's id keeps its colons: "a:1" gives "a_1".
std::string safeId(std::string id) {
  std::replace(id.begin(), id.end(), ':', '_');
  return id;
}

// With channels from 0 to 1, a single 8-bit step in one channel gives (1/255)^2, about 1.5e-5, far
// above the limit, so just rounding noise counts as equal.
bool samePixel(const eng::Color& a, const eng::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kSamePixelEpsilon;
}

// A picture the service is still loading shows one colour throughout.
bool hasDifferingPixel(const eng::Texture2D& picture) {
  // The corner pixel is the reference, so the picture must have at least one pixel. A one-colour
  // picture is scanned to the end, while a varied one stops at its first difference.
  const eng::Color first = picture.getPixel(0, 0);
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (!samePixel(picture.getPixel(x, y), first)) return true;
  return false;
}

}  // namespace

VXSocial* VXSocial::Social(bool create) {
  VXTools* tools = create ? VXTools::Instance() : VXTools::existing();
  return tools ? tools->gameObject().getComponent<VXSocial>() : nullptr;
}

bool VXSocial::signedIn() { return service().isSignedIn(); }

// Starts from empty lists, so a second call drops earlier scores instead of adding a second
// placeholder to each board.
void VXSocial::AwakeCustom() {
  allUsers.clear();
  allScores.clear();
  placeholders_.clear();
  for (const auto& [board, name] : eng::text::EnumNames<VXLeaderBoardID>::entries) {
    (void)name;
    placeholders_[board] = GetEmptyUser();
    // The list and placeholders_ hold the same object. GetUserHighScore recognises the placeholder
    // by comparing these pointers, so a copy here would be taken for a real score.
    allScores[board].push_back(placeholders_[board]);
  }
#ifdef NDEBUG
  service().setDebugLog(false);
#else
  service().setDebugLog(true);
#endif
  service().activate();
  // A missing setting reads as 0, so a first run signs in by itself.
  if (eng::settings().getInt(StoredKeys::kSocialStopAskAutoLogin, 0) == 0) invoke("Login", kAutoLoginDelay, [this] { Login(); });
}

void VXSocial::Login() {
  // A second press while the first sign-in is still open would only stack a second answer.
  if (signedIn() || signingIn_) return;
  signingIn_ = true;
  // The answer can come after this component is destroyed, so the callback holds a Ref and checks
  // it before use.
  eng::Ref<VXSocial> self(this);
  service().signIn([self](bool success, const std::string& error) {
    if (VXSocial* social = self.get()) social->onLoginAnswer(success, error);
  });
}

void VXSocial::onLoginAnswer(bool success, const std::string& error) {
  // Cleared for both outcomes, otherwise one failed sign-in would block every later Login.
  signingIn_ = false;
  if (success) {
    startPolls();
    return;
  }
  eng::log::error("[VXSOCIAL] Login Failed: " + error);
  eng::Settings& prefs = eng::settings();
  prefs.setInt(StoredKeys::kSocialStopAskAutoLogin, 1);
  // Settings without a backing file keep the value in memory and skip the write.
  if (!prefs.file().empty()) prefs.save();
}

void VXSocial::startPolls() {
  // The text names are the keys cancelInvoke uses in the TryGet methods; a name changed in one
  // place alone would leave its poll running.
  invokeRepeating("TryGetUserAvatar", kFirstPollDelay, kPollInterval, [this] { TryGetUserAvatar(); });
  invokeRepeating("TryGetUserName", kFirstPollDelay, kPollInterval, [this] { TryGetUserName(); });
  invokeRepeating("TryGetUserID", kFirstPollDelay, kPollInterval, [this] { TryGetUserID(); });
  invoke("LoadScoreTable", kScoreTableDelay, [this] { LoadScoreTable(); });
}

VXSocial::Picture VXSocial::GetUserAvatar() { return userAvatar ? userAvatar : TryGetUserAvatar(); }

// The name is empty just until the first lookup. After that the default text counts as a value and
// is returned at once, and the poll is what replaces it.
std::string VXSocial::GetUserName() { return userName.empty() ? TryGetUserName() : userName; }

std::string VXSocial::GetUserID() { return safeUserID.empty() ? TryGetUserID() : safeUserID; }

// Three outcomes: no usable picture falls back to the default avatar, a one-colour picture leaves
// the current avatar as it is, and a varied picture is stored and ends the poll. The first two let
// the poll go on.
VXSocial::Picture VXSocial::TryGetUserAvatar() {
  const Picture picture = signedIn() ? service().localUser().picture : nullptr;
  if (!picture || picture->width() <= 0) {
    userAvatar = googleDefaultAvatar;
    return userAvatar;
  }
  if (!hasDifferingPixel(*picture)) return userAvatar;
  userAvatar = picture;
  // Cancelled after the picture is stored, and listeners are told last, so they already find the
  // new avatar in the field.
  cancelInvoke("TryGetUserAvatar");
  UpdateUserStats();
  NotifyUsernameAndAvatar(userAvatar, userName);
  return userAvatar;
}

std::string VXSocial::TryGetUserName() {
  // Reset first, so a signed-out player or a blank service name reads as the default rather than
  // as an old name.
  userName = kDefaultName;
  if (signedIn()) {
    const std::string name = RemoveSpecialCharacters(service().localUser().name);
    if (!name.empty()) {
      userName = name;
      cancelInvoke("TryGetUserName");
      UpdateUserStats();
      NotifyUsernameAndAvatar(userAvatar, userName);
    }
  }
  return userName;
}

// Works like the name lookup but raises no event, so listeners do not learn of a new id from here.
std::string VXSocial::TryGetUserID() {
  safeUserID = kDefaultName;
  if (signedIn()) {
    const std::string id = RemoveSpecialCharacters(service().localUser().id);
    if (!id.empty()) {
      safeUserID = safeId(id);
      cancelInvoke("TryGetUserID");
    }
  }
  return safeUserID;
}

void VXSocial::NotifyUsernameAndAvatar(Picture avatar, const std::string& name) {
  // With no listener the method ends before the default avatar is filled in, leaving userAvatar
  // untouched.
  if (onUpdatedSocialInformation.empty()) return;
  if (!avatar) {
    avatar = googleDefaultAvatar;
    userAvatar = avatar;
  }
  onUpdatedSocialInformation.invoke(avatar, name);
}

void VXSocial::UpdateUserStats() {
  if (!signedIn()) return;
  service().loadPlayerStats([](int status, const sdk::games::PlayerStats& stats) {
    // Positive status values drop the answer; zero and negative ones are logged.
    if (status > 0) return;
    using eng::text::formatFloat;
    eng::log::info("[PlayerStats] SpendProbability: " + formatFloat(stats.spendProbability));
    eng::log::info("[PlayerStats] SpendPercentile: " + formatFloat(stats.spendPercentile));
    eng::log::info("[PlayerStats] ChurnProbability: " + formatFloat(stats.churnProbability));
    eng::log::info("[PlayerStats] HighSpenderProbability: " + formatFloat(stats.highSpenderProbability));
    eng::log::info("[PlayerStats] TotalSpendNext28Days: " + formatFloat(stats.totalSpendNext28Days));
  });
}

VXSocial::Score VXSocial::GetEmptyUser() {
  auto entry = std::make_shared<VXSocialScore>();
  entry->score_formatted = "Loading...";
  entry->score_number = 0;
  entry->date = std::chrono::system_clock::now();
  entry->rank = VXSocialScore::kUnranked;
  // The display name also fills the id field here. Both this lookup and the avatar one below can
  // change the cached fields, and the avatar one can raise the social event.
  entry->userID = userName.empty() ? TryGetUserName() : userName;
  entry->userName = entry->userID;
  entry->userImage = GetUserAvatar();
  entry->mySelf = true;
  return entry;
}

// The placeholder stands first and is marked as the player's own, so it is remembered while the
// search goes on. For [placeholder, other player, own score] the third entry is returned; without
// it, the placeholder.
VXSocial::Score VXSocial::GetUserHighScore(VXLeaderBoardID board) {
  Score placeholder;
  auto list = allScores.find(board);
  if (list != allScores.end()) {
    auto own = placeholders_.find(board);
    for (const Score& entry : list->second) {
      if (!entry || !entry->mySelf) continue;
      if (own != placeholders_.end() && entry == own->second) {
        placeholder = entry;
        continue;
      }
      return entry;
    }
  }
  return placeholder ? placeholder : GetEmptyUser();
}

// The vector is a copy but its entries are shared, so a profile loaded later still shows through
// it.
std::vector<VXSocial::Score> VXSocial::GetScores(VXLeaderBoardID board) const {
  auto list = allScores.find(board);
  return list == allScores.end() ? std::vector<Score>{} : list->second;
}

// The loop has no early exit, so with two rows for one board the later one wins. An unknown board
// gives an empty id.
std::string VXSocial::GetPlatformLeaderBoardID(VXLeaderBoardID board) {
  std::string id;
  for (const VXLeaderBoardData& data : VXLeaderBoardConfig::LEADERBOARDS())
    if (data.leaderBoardID == board) id = data.gPlayLeaderBoard;
  return id;
}

void VXSocial::ReportScore(std::int64_t score, VXLeaderBoardID board) {
  const std::string id = GetPlatformLeaderBoardID(board);
  // A score without a board id or a sign-in is dropped, not kept for later.
  if (id.empty() || !signedIn()) return;
  eng::Ref<VXSocial> self(this);
  service().reportScore(score, id, [self](bool success) {
    VXSocial* social = self.get();
    if (success && social) social->invoke("LoadScoreTable", kScoreTableDelay, [social] { social->LoadScoreTable(); });
  });
}

// While signed out, the press just starts a sign-in; the screen needs another press after it
// succeeds.
void VXSocial::ShowLeaderboard(VXLeaderBoardID board, bool showAllLeaderboards) {
  if (!signedIn()) {
    Login();
    return;
  }
  if (showAllLeaderboards) {
    service().showLeaderboardUI();
  } else {
    service().showLeaderboardUI(GetPlatformLeaderBoardID(board));
  }
}

void VXSocial::LoadUsers() {
  if (!signedIn() || allUsers.empty()) return;
  eng::Ref<VXSocial> self(this);
  service().loadUsers(allUsers, [self](std::vector<sdk::games::PlayerProfile> profiles) {
    VXSocial* social = self.get();
    if (!social) return;
    for (const auto& profile : profiles) {
      for (auto& [board, entries] : social->allScores) {
        (void)board;
        for (const Score& entry : entries) {
          // Compares the unchanged service id, not safeUserID, whose colons are replaced. The
          // search does not stop at a match because one player can have entries on several boards.
          if (!entry || entry->userID != profile.id) continue;
          entry->userImage = profile.picture;
          entry->userName = RemoveSpecialCharacters(profile.name);
        }
      }
    }
    // Raised once after all profiles are applied, so widgets redraw from finished entries.
    social->onUpdatedLeaderboardInformation.invoke();
  });
}

// The entry starts with the default name and no picture; LoadUsers fills both in through the id
// added to allUsers.
void VXSocial::AddScoreToLeaderboard(VXLeaderBoardID board, const sdk::games::LeaderboardScore& score) {
  auto entry = std::make_shared<VXSocialScore>();
  entry->score_formatted = score.formatted;
  entry->score_number = score.value;
  entry->date = score.date;
  entry->rank = score.rank;
  entry->userID = score.userId;
  entry->safeUserID = safeId(score.userId);
  entry->userName = kDefaultName;
  entry->leaderBoardID = board;
  // Signed out the local id is empty; an entry without an id is nobody's, not the player's.
  const std::string localId = service().localUser().id;
  if (!localId.empty() && score.userId == localId) {
    entry->mySelf = true;
    safeUserID = entry->safeUserID;
  }
  allScores[board].push_back(entry);
  // Keeps each id once, so a player listed on three boards is requested a single time.
  if (std::find(allUsers.begin(), allUsers.end(), score.userId) == allUsers.end()) allUsers.push_back(score.userId);
}

// Characters inside the text are kept; the work is a plain trim, which can leave an empty string
// that callers treat as no value.
std::string VXSocial::RemoveSpecialCharacters(const std::string& text) { return eng::text::trim(text); }
