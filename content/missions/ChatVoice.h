#pragma once
// The voices of the chat lines, made in code: a radio-filtered murmur in the speaker's pitch, one
// syllable for each vowel group of the line's words, with pauses between words and longer ones after
// punctuation. It is no speech; it gives each line a voice of its own length, which is what the chat
// box times its talk waves, the aircraft's muted engine and the line's automatic end by.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/session/VXCharacterConfig.h"

namespace content {

inline constexpr double kChatVoiceLongest = 7;  // seconds; longer lines speak faster

// The voice of `text` (rich-text tags are not spoken) said by `speaker`; the same line gives the same
// clip. Null for a line with nothing to say.
std::shared_ptr<eng::AudioClip> chatVoice(VXCharacterConfig::CHARACTER speaker, std::string_view text,
                                          std::string name);

}  // namespace content
