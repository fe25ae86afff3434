#pragma once
// RIFF/WAVE files: integer PCM of 8 (unsigned), 16, 24 or 32 bits and IEEE float of 32 or 64 bits,
// plain or in the extensible layout, one or two channels. Chunks other than "fmt " and "data" are
// skipped. A data chunk cut short by the end of the file keeps the whole frames it has (with a
// warning); anything else malformed gives null and a warning.

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioClip;

class WavDecoder {
 public:
  static std::shared_ptr<AudioClip> decode(std::string name, std::string_view bytes);
};

}  // namespace eng
