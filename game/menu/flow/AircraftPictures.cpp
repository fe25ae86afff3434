/*
 * Hands out one sprite per aircraft key at once, blank at first, and later fills that same sprite
 * in place, so whoever holds it needs no notice. A catalogue key goes from Blank to Queued when it
 * is requested, by a caller or because a watched image is showing its sprite, and ends as Ready or
 * Unavailable. Each update loads queued pictures from the cache and passes the misses to the
 * studio, which handles one aircraft at a time.
 */
#include "game/menu/flow/AircraftPictures.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/menu/VXInApps.h"

namespace {

// A transparent texel: a blank picture shows the button under it, never a white square.
std::shared_ptr<eng::Texture2D> blankTexture() {
  auto texture = std::make_shared<eng::Texture2D>(1, 1);
  texture->setPixel32(0, 0, eng::Color32{0, 0, 0, 0});
  texture->apply();
  texture->setName("AircraftPicture (blank)");
  return texture;
}

}  // namespace

void AircraftPictures::awake() {
  cache_ = AircraftPictureCache();
  // Without a drawing backend studio_ stays empty, and a cache miss then ends as Unavailable.
  if (AircraftPictureStudio::canPhotograph()) studio_.emplace(gameObject(), studio);
}

AircraftPictures::Entry& AircraftPictures::entry(const std::string& key) {
  auto [it, added] = entries_.try_emplace(key);
  if (added) {
    it->second.sprite = eng::Sprite::create(blankTexture(), "AircraftPicture " + key);
    // The sprite's address leads back to its key, which is how askForShown knows what a watched
    // image shows.
    keyOfSprite_[it->second.sprite.get()] = key;
    // Only aircraft of the catalogue have models to photograph and plain names to store under.
    if (!VXInApps::GetInApp(key)) it->second.state = State::Unavailable;
  }
  return it->second;
}

std::shared_ptr<const eng::Sprite> AircraftPictures::spriteFor(const std::string& key) { return entry(key).sprite; }

void AircraftPictures::watch(eng::Image& image) { watched_.emplace_back(&image); }

void AircraftPictures::request(const std::string& key) {
  Entry& e = entry(key);
  // askForShown repeats its requests every frame; this test queues a key once and never retries an
  // unavailable one.
  if (e.state != State::Blank) return;
  e.state = State::Queued;
  queue_.push_back(key);
}

bool AircraftPictures::hasPicture(const std::string& key) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.state == State::Ready;
}

std::size_t AircraftPictures::pending() const {
  return queue_.size() + toPhotograph_.size() + (studio_ && studio_->busy() ? 1 : 0);
}

void AircraftPictures::update() {
  // In this order a picture asked for now can be loaded, or begun in an idle studio, within the
  // same update.
  askForShown();
  loadQueued();
  takeNext();
}

void AircraftPictures::askForShown() {
  for (const eng::Ref<eng::Image>& ref : watched_) {
    const eng::Image* image = ref.get();
    if (!image || !image->gameObject().activeInHierarchy() || !image->sprite()) continue;
    const auto it = keyOfSprite_.find(image->sprite().get());
    if (it != keyOfSprite_.end()) request(it->second);
  }
}

void AircraftPictures::loadQueued() {
  // Misses count towards the limit too, since each has cost a look at the disk.
  for (int loaded = 0; loaded < kLoadsPerFrame && !queue_.empty(); ++loaded) {
    const std::string key = queue_.front();
    queue_.pop_front();
    if (auto picture = cache_.load(key, AircraftPictureStudio::kWidth, AircraftPictureStudio::kHeight)) {
      show(key, std::move(picture));
    } else if (studio_) {
      toPhotograph_.push_back(key);
    } else {
      entries_[key].state = State::Unavailable;
    }
  }
}

void AircraftPictures::takeNext() {
  if (!studio_) return;
  std::string key;
  if (std::shared_ptr<eng::Texture2D> picture = studio_->poll(key)) {
    // Stored before show takes the pointer away; a failed store still leaves the picture on
    // screen.
    cache_.store(key, *picture);
    // Null with a key means the studio gave up; null with an empty key means it is idle or still
    // waiting.
    show(key, std::move(picture));
  } else if (!key.empty()) {
    entries_[key].state = State::Unavailable;
  }
  // Passes over aircraft that cannot be built until one begins, which makes the studio busy and
  // ends the loop.
  while (!studio_->busy() && !toPhotograph_.empty()) {
    const std::string next = toPhotograph_.front();
    toPhotograph_.pop_front();
    if (!studio_->begin(next)) {
      eng::log::error("[AircraftPictures|update] no model to photograph for '" + next + "'");
      entries_[next].state = State::Unavailable;
    }
  }
}

void AircraftPictures::show(const std::string& key, std::shared_ptr<eng::Texture2D> picture) {
  Entry& e = entry(key);
  // The rectangle must grow from the blank's single texel to the whole picture, and is measured
  // before the move empties the pointer.
  e.sprite->rect = eng::Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
  e.sprite->texture = std::move(picture);
  e.state = State::Ready;
}
