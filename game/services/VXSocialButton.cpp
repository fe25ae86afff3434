/*
 * Shows the games-service player on a card and keeps it current. start fills the card from what
 * VXSocial knows at that moment and then subscribes to its two events, one for name and avatar,
 * the other for score and rank; onDestroy ends both subscriptions. The card keeps no score of its
 * own: each leaderboard event reads the entry again through GetUserHighScore.
 */
#include "game/services/VXSocialButton.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "game/services/VXSocial.h"
#include "game/shell/VXTools.h"

void VXSocialButton::awake() { gameObject().setActive(true); }

void VXSocialButton::start() {
  VXSocial* social = VXSocial::Social();
  if (!social) {
    eng::log::warning("[VXSocialButton] the toolkit has no games service; the card stays as it is");
    return;
  }
  social_ = social;
  if (eng::RawImage* image = userAvatar.get()) image->setTexture(social->GetUserAvatar());
  if (eng::Text* label = userName.get())
    label->setText(social->userName.empty() ? social->TryGetUserName() : social->userName);
  if (eng::Text* label = userScore.get()) label->setText("");
  if (eng::Text* label = userRank.get()) label->setText("");
  eng::Ref<VXSocialButton> self(this);
  // The callbacks hold a Ref and not a bare this, so a call that comes after the card is gone does
  // nothing.
  socialToken_ = social->addOnUpdatedSocialInformation([self](VXSocial::Picture avatar, std::string name) {
    if (VXSocialButton* button = self.get()) button->VXSocial_OnUpdatedSocialInformation(std::move(avatar), name);
  });
  leaderboardToken_ = social->addOnUpdatedLeaderboardInformation([self] {
    if (VXSocialButton* button = self.get()) button->VXSocial_OnUpdatedLeaderboardInformation();
  });
  subscribed_ = true;
}

void VXSocialButton::VXSocial_OnUpdatedSocialInformation(std::shared_ptr<eng::Texture2D> avatar,
                                                            const std::string& name) {
  // A standard exception is logged here and does not reach the code that raised the event.
  try {
    if (eng::RawImage* image = userAvatar.get(); image && avatar) image->setTexture(avatar);
    // A blank name (the service's name not known yet) never replaces a shown one: the label would
    // then stay blank for good, since only a label holding text takes the next name.
    if (eng::Text* label = userName.get();
        label && !eng::text::trim(label->text()).empty() && !eng::text::trim(name).empty())
      label->setText(name);
  } catch (const std::exception& e) {
    eng::log::error(std::string("[VXTools] VXSocialButton Error: ") + e.what());
  }
}

void VXSocialButton::VXSocial_OnUpdatedLeaderboardInformation() {
  VXSocial* social = social_.get();
  if (!social) return;
  // With the default prefixes, rank 12 and "01h 05m" show "- World Rank #12" and "Flight Time 01h
  // 05m -"; an unranked entry clears the rank label and shows "Flight Time 00h 00m".
  const VXSocial::Score entry = social->GetUserHighScore(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  const bool ranked = entry->rank != VXSocialScore::kUnranked;
  if (eng::Text* label = userRank.get()) label->setText(ranked ? rankPrefix + std::to_string(entry->rank) : "");
  if (eng::Text* label = userScore.get())
    label->setText(ranked ? scorePrefix + entry->score_formatted + rankSufix : scorePrefix + "00h 00m");
  std::string lines = "SCORES:\n";
  // The placeholder is listed too, with its unranked value printed as a number: "#2147483647
  // Player = Loading...".
  for (const VXSocial::Score& score : social->GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE))
    lines += "#" + std::to_string(score->rank) + " " + score->userName + " = " + score->score_formatted + "\n";
  eng::log::info(lines);
}

void VXSocialButton::ShowLeaderboard() {
  // social_ is empty when start has not run or found no service, so the look-up is tried again
  // here.
  if (VXSocial* social = social_ ? social_.get() : VXSocial::Social())
    social->ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
}

void VXSocialButton::onDestroy() {
  // start may have returned before subscribing, and then there are no tokens to give back.
  if (!subscribed_) return;
  subscribed_ = false;
  VXSocial* social = social_.get();
  // existing() asks for the toolkit without creating it, so destroying a card during shutdown does
  // not bring up a new one.
  if (!VXTools::existing() || !social) return;
  social->removeOnUpdatedSocialInformation(socialToken_);
  social->removeOnUpdatedLeaderboardInformation(leaderboardToken_);
}
