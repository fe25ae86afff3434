#pragma once
// Ogg Vorbis files (one or two channels), decoded whole through libvorbisfile. A stream that ends
// early keeps what was decoded (with a warning); a file that does not open as Vorbis gives null and a
// warning, as does one that would exceed AudioClip::kMaxValues.

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioClip;

class OggDecoder {
 public:
  static std::shared_ptr<AudioClip> decode(std::string name, std::string_view bytes);
};

}  // namespace eng
