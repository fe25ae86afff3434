/*
 * Fills the player card from the games service and keeps it current. start() copies what the
 * service knows now, then subscribes to its two events, whose handlers redraw the name, picture
 * and rank. onDestroy() gives back both tokens, so the service no longer calls the card. If
 * start() finds no service, the card stays unsubscribed and only the leaderboard button still
 * looks for one.
 */
#include "game/services/VXMenuButtonSocial.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "game/services/VXSocial.h"
#include "game/shell/VXTools.h"

void VXMenuButtonSocial::awake() { gameObject().setActive(true); }

void VXMenuButtonSocial::start() {
  VXSocial* social = VXSocial::Social();
  if (!social) {
    eng::log::warning("[VXMenuButtonSocial] the toolkit has no games service; the card stays as it is");
    return;
  }
  social_ = social;
  if (eng::RawImage* image = userAvatar.get()) image->setTexture(social->GetUserAvatar());
  if (eng::Text* label = userName.get())
    label->setText(social->userName.empty() ? social->TryGetUserName() : social->userName);
  if (eng::Text* label = userScore.get()) label->setText("");
  eng::Ref<VXMenuButtonSocial> self(this);
  socialToken_ = social->addOnUpdatedSocialInformation([self](VXSocial::Picture avatar, std::string name) {
    if (VXMenuButtonSocial* card = self.get()) card->VXSocial_OnUpdatedSocialInformation(std::move(avatar), name);
  });
  leaderboardToken_ = social->addOnUpdatedLeaderboardInformation([self] {
    if (VXMenuButtonSocial* card = self.get()) card->VXSocial_OnUpdatedLeaderboardInformation();
  });
  // Marks both tokens as valid; onDestroy() removes nothing while this is false.
  subscribed_ = true;
}

void VXMenuButtonSocial::VXSocial_OnUpdatedSocialInformation(std::shared_ptr<eng::Texture2D> avatar,
                                                            const std::string& name) {
  try {
    // A null avatar leaves the picture already shown in place.
    if (eng::RawImage* image = userAvatar.get(); image && avatar) image->setTexture(avatar);
    // A blank name (the service's name not known yet) never replaces a shown one: the label would
    // then stay blank for good, since only a label holding text takes the next name.
    if (eng::Text* label = userName.get();
        label && !eng::text::trim(label->text()).empty() && !eng::text::trim(name).empty())
      label->setText(name);
  } catch (const std::exception& e) {
    eng::log::error(e.what());
  }
}

void VXMenuButtonSocial::VXSocial_OnUpdatedLeaderboardInformation() {
  VXSocial* social = social_.get();
  if (!social) return;
  const VXSocial::Score entry = social->GetUserHighScore(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  if (eng::Text* label = userScore.get()) {
    // kUnranked marks a player without a place; a rank of 3, for example, reads "RANKED AT #3".
    label->setText(entry->rank == VXSocialScore::kUnranked ? std::string("UNRANKED")
                                                          : "RANKED AT #" + std::to_string(entry->rank));
  }
  // The loaded scores go only to the log, one line each; the card itself shows just the rank.
  std::string lines = "SCORES:\n";
  for (const VXSocial::Score& score : social->GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE))
    lines += "#" + std::to_string(score->rank) + " " + score->userName + " = " + score->score_formatted + "\n";
  eng::log::info(lines);
}

void VXMenuButtonSocial::ShowLeaderboard() {
  // Before start() has run, or when it found no service, the lookup is made again at the press.
  if (VXSocial* social = social_ ? social_.get() : VXSocial::Social())
    social->ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
}

void VXMenuButtonSocial::onDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  VXSocial* social = social_.get();
  // With the toolkit or the service already gone there is nothing to unsubscribe from.
  if (!VXTools::existing() || !social) return;
  social->removeOnUpdatedSocialInformation(socialToken_);
  social->removeOnUpdatedLeaderboardInformation(leaderboardToken_);
}
