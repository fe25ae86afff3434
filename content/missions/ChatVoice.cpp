/*
 * Turns a line of chat text into a short synthetic voice clip, with one buzz per group of vowels
 * rather than real speech. syllables reduces the text to a list of voiced sounds and pauses, and
 * chatVoice renders that list sample by sample: a sawtooth with some breath noise goes through
 * three resonant filters, then two more that narrow the band like a radio. The filters, phase and
 * noise state carry on from sound to sound.
 */
#include "content/missions/ChatVoice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/aircraft/sounds/SoundPcm.h"
#include "content/aircraft/sounds/StateVariableFilter.h"

namespace content {
namespace {

using CHARACTER = VXCharacterConfig::CHARACTER;
using sounds::kSoundSampleRate;
using sounds::StateVariableFilter;

constexpr double kSyllableSeconds = 0.16;
constexpr double kWordGapSeconds = 0.07;
constexpr double kPunctuationGapSeconds = 0.28;
constexpr float kPeak = 0.45f;

// Each speaker's pitch, Hz.
float basePitch(CHARACTER speaker) {
  switch (speaker) {
    case CHARACTER::AviatorAlex: return 128;
    case CHARACTER::StardustAurora: return 215;
    case CHARACTER::SkyCaptainScott: return 104;
    case CHARACTER::WingmanWalt: return 146;
  }
  return 130;
}

struct Vowel {
  float f1, f2;  // formants, Hz
};

Vowel vowelOf(char c) {
  switch (c) {
    case 'a': return {730, 1090};
    case 'e': return {530, 1840};
    case 'i': case 'y': return {300, 2250};
    case 'o': return {570, 850};
    default: return {330, 900};  // u
  }
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

struct Sound {
  double seconds;  // of this syllable or pause
  bool voiced;
  Vowel vowel;
  float pitch;     // times the speaker's base pitch
};

// The line as syllables and pauses; tags in angle brackets are skipped.
std::vector<Sound> syllables(std::string_view text) {
  std::vector<Sound> out;
  // A running hash of the text outside tags picks each syllable's pitch, so the same line sounds
  // the same every time.
  std::uint32_t hash = 2166136261u;
  bool inTag = false, inVowelGroup = false, afterWord = false;
  for (char raw : text) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(raw)));
    if (c == '<') inTag = true;
    if (inTag) {
      if (c == '>') inTag = false;
      continue;
    }
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    if (std::isalpha(static_cast<unsigned char>(c))) {
      afterWord = true;
      // Only the first vowel of a group counts: "cloud" gives one syllable, on o, and "plane"
      // gives two.
      if (isVowel(c) && !inVowelGroup) {
        // Runs from -0.5 to just under 0.5, which keeps the pitch factor between 0.94 and 1.06.
        const float wobble = static_cast<float>(hash % 1000) / 1000.0f - 0.5f;
        out.push_back({kSyllableSeconds, true, vowelOf(c), 1 + 0.12f * wobble});
      }
      inVowelGroup = isVowel(c);
      continue;
    }
    inVowelGroup = false;
    // One pause per word at most: in "go, now" the comma adds 0.28 s and the space after it
    // nothing.
    if (!afterWord) continue;
    const bool stop = c == '.' || c == ',' || c == '!' || c == '?' || c == ';' || c == ':';
    if (stop || c == ' ') {
      out.push_back({stop ? kPunctuationGapSeconds : kWordGapSeconds, false, {}, 1});
      afterWord = false;
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<eng::AudioClip> chatVoice(CHARACTER speaker, std::string_view text, std::string name) {
  const std::vector<Sound> sounds = syllables(text);
  double total = 0;
  for (const Sound& s : sounds) total += s.seconds;
  // Text without a vowel outside its tags, or no text at all, gives no clip, so callers must
  // expect null.
  if (total <= 0 || std::none_of(sounds.begin(), sounds.end(), [](const Sound& s) { return s.voiced; })) return nullptr;
  // A line lasting twice kChatVoiceLongest gets a pace of 2, which halves every sound and pause
  // but leaves the pitch alone.
  const double pace = std::max(1.0, total / kChatVoiceLongest);  // > 1 speaks faster

  std::vector<float> pcm;
  pcm.reserve(sounds::soundSamples(total / pace));
  StateVariableFilter first(700, 6), second(1500, 9), presence(2600, 5), radioLow(2800, 0.7f), radioHigh(320, 0.7f);
  const float base = basePitch(speaker);
  double phase = 0, elapsed = 0;
  std::uint32_t noise = 22222u;
  for (const Sound& s : sounds) {
    const std::size_t length = sounds::soundSamples(s.seconds / pace);
    // Pauses keep the last vowel's tuning, so the filters ring out on it while the source is
    // silent.
    if (s.voiced) {
      first.tune(s.vowel.f1, 6);
      second.tune(s.vowel.f2, 9);
    }
    for (std::size_t i = 0; i < length; ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(length);
      float source = 0;
      if (s.voiced) {
        // Pitch falls a little over the line and within each syllable; a soft start and end.
        const double pitch = base * s.pitch * (1 - 0.12 * elapsed / (total / pace)) * (1.04 - 0.08 * u);
        phase += pitch / kSoundSampleRate;
        // Wrapped but not reset between syllables, so the sawtooth keeps its place in the cycle.
        phase -= std::floor(phase);
        // Rises from zero and is back there at 85% of the syllable. The constant lies just below
        // pi, which keeps the sine from going negative; rounded up, it would make pow return NaN.
        const double envelope = std::pow(std::sin(3.14159265358979 * std::min(1.0, u / 0.85)), 0.6);
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits scaled to -1..1, louder over the first 12% of the syllable, much like a
        // consonant.
        const float breath = (static_cast<float>(noise >> 8) / 8388608.0f - 1) * (u < 0.12 ? 0.35f : 0.04f);
        source = static_cast<float>(envelope * (2 * phase - 1)) + breath * static_cast<float>(envelope);
      }
      const float voiced = first.process(source).band + 0.6f * second.process(source).band +
                           0.25f * presence.process(source).band;
      pcm.push_back(radioHigh.process(radioLow.process(voiced).low).high);
      elapsed += 1.0 / kSoundSampleRate;
    }
  }
  sounds::normalizePeak(pcm, kPeak);
  // Fades the last 20 ms, or the whole clip if shorter, so it doesn't end in a click.
  sounds::fadeOutTail(pcm, std::min<std::size_t>(pcm.size(), kSoundSampleRate / 50));
  return eng::AudioClip::create(std::move(name), static_cast<int>(pcm.size()), 1, kSoundSampleRate, pcm);
}

}  // namespace content
