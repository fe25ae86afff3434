/*
 * Connects a scene component to the games service. start signs in, and the answer sets
 * requiresLogin, which ShowLeaderboard reads to choose between a manual sign-in and the
 * leaderboard screen. The player's picture, id and name are read from the service on each call and
 * not kept here.
 */
#include "game/services/VXSocial_GooglePlay.h"

#include "engine/core/Log.h"
#include "game/services/VXLeaderBoardConfig.h"
#include "sdk/games/GamesService.h"

namespace {

sdk::games::GamesService& service() { return sdk::games::GamesService::instance(); }

}  // namespace

void VXSocial_GooglePlay::start() {
  eng::Ref<VXSocial_GooglePlay> self(this);
  service().authenticate([self](sdk::games::SignInStatus status) {
    if (VXSocial_GooglePlay* platform = self.get()) platform->ProcessAuthentication(status);
  });
}

void VXSocial_GooglePlay::ProcessAuthentication(sdk::games::SignInStatus status) {
  eng::log::info("[VXSocial_GooglePlay|ProcessAuthentication] " + eng::text::enumName(status));
  // The flag stays false until the first answer, so a leaderboard request made before then goes
  // straight to the service.
  requiresLogin = status != sdk::games::SignInStatus::Success;
}

VXSocial_Platform::Picture VXSocial_GooglePlay::GetAvatarImage() { return service().localUser().picture; }

std::string VXSocial_GooglePlay::GetUserID() { return service().localUser().id; }

std::string VXSocial_GooglePlay::GetUserName() { return service().localUser().name; }

std::string VXSocial_GooglePlay::boardId(VXLeaderBoardID board) {
  const auto& table = VXLeaderBoardConfig::LEADERBOARDS();
  // A negative board value would become a huge index and fail the same range test. Rows must stand
  // in the order of the enum's values, since leaderBoardID is not compared here.
  const auto index = static_cast<std::size_t>(board);
  return index < table.size() ? table[index].gPlayLeaderBoard : std::string();
}

void VXSocial_GooglePlay::ReportScore(std::int64_t score, VXLeaderBoardID board) {
  service().reportScore(score, boardId(board), [](bool success) {
    eng::log::info(std::string("[VXSocial_GooglePlay|ReportScore] ") + (success ? "Success" : "Failed"));
  });
}

void VXSocial_GooglePlay::ShowLeaderboard(VXLeaderBoardID board, bool showAllLeaderboards) {
  // This request only starts the sign-in; once that succeeds, the next request opens the screen.
  if (requiresLogin) {
    eng::Ref<VXSocial_GooglePlay> self(this);
    service().manuallyAuthenticate([self](sdk::games::SignInStatus status) {
      if (VXSocial_GooglePlay* platform = self.get()) platform->ProcessAuthentication(status);
    });
    return;
  }
  if (showAllLeaderboards) {
    service().showLeaderboardUI();
  } else {
    service().showLeaderboardUI(boardId(board));
  }
}

eng::Routine VXSocial_GooglePlay::GetUserData() {
  // Waits at least one frame, even with a picture at hand, and has no time limit: while there is
  // no picture it looks again each frame.
  do {
    co_await eng::endOfFrame();
  } while (!service().localUser().picture);
  onUpdatedSocialInformation.invoke(GetAvatarImage(), GetUserID(), GetUserName());
}
