#pragma once
// The pictures on the menu's aircraft and family buttons. Every aircraft has one shared sprite that
// the scene hands to the buttons that show it (a family button shows its family's representative
// aircraft), and that the collapsed buttons copy; it starts blank (transparent) and takes the picture
// once there is one, so every image that shows it follows.
//
// A picture is made when it is first needed: each frame the watched images that are shown ask for the
// pictures of the sprites they hold (so a family's buttons ask when its list opens). A needed picture
// comes from the cache in the data folder when the aircraft, its paint and the program version are
// unchanged (AircraftPictureCache), else it is taken by the studio (AircraftPictureStudio), one
// aircraft every other frame, and stored. Headless runs take no pictures: what the cache lacks stays
// blank.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menu/flow/AircraftPictureCache.h"
#include "game/menu/flow/AircraftPictureStudio.h"

class AircraftPictures : public eng::Behaviour {
 public:
  // Cached pictures read per frame at most; each is a small PNG.
  static constexpr int kLoadsPerFrame = 6;

  AircraftPictureStudio::Settings studio;  // scene data, read at awake

  // The aircraft's shared sprite; a blank one until its picture is there. Only catalogue keys get
  // pictures; other keys get a sprite that stays blank.
  std::shared_ptr<const eng::Sprite> spriteFor(const std::string& key);
  // An image whose sprite asks for its picture whenever the image is shown.
  void watch(eng::Image& image);
  // Asks for the aircraft's picture now.
  void request(const std::string& key);

  // Whether the aircraft's picture is there (from the cache or taken).
  bool hasPicture(const std::string& key) const;
  // Pictures waiting, and whether one is being taken.
  std::size_t pending() const;

  void awake() override;
  void update() override;

  std::string typeName() const override { return "AircraftPictures"; }

 private:
  enum class State { Blank, Queued, Ready, Unavailable };
  struct Entry {
    std::shared_ptr<eng::Sprite> sprite;
    State state = State::Blank;
  };

  Entry& entry(const std::string& key);
  void askForShown();
  void loadQueued();
  void takeNext();
  void show(const std::string& key, std::shared_ptr<eng::Texture2D> picture);

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<const eng::Sprite*, std::string> keyOfSprite_;
  std::vector<eng::Ref<eng::Image>> watched_;
  std::deque<std::string> queue_;       // waiting for the cache
  std::deque<std::string> toPhotograph_;  // not in the cache
  std::optional<AircraftPictureStudio> studio_;
  AircraftPictureCache cache_;
};
