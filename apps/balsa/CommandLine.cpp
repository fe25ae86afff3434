/*
 * Turns the argument list into an Options value in one pass from left to right, and holds the
 * matching usage text. The first problem ends the pass with a message in the result's error.
 * Options stored before that point stay in the result, so a caller has to test the error before
 * using them. Checks that involve two options, or the scenes of the build, are left to main.
 */
#include "apps/balsa/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/TextFormat.h"
#include "sdk/ads/AdsSdkControls.h"
#include "sdk/consent/ConsentControls.h"
#include "sdk/games/GamesServiceControls.h"

namespace balsa {

// Written by hand, apart from the parser, so a new option has to be added both here and in
// parseCommandLine. It ends with a newline because main prints it as it is, after the error on
// stderr or alone on stdout.
std::string usageText() {
  return "Usage: balsa [options]\n"
         "  --headless              run without a window, renderer or audio device\n"
         "  --data-dir DIR          folder for settings, logs and saved files\n"
         "                          (default: $XDG_DATA_HOME/balsa or ~/.local/share/balsa)\n"
         "  --frames N              run N frames, then exit cleanly\n"
         "  --seconds S             run S seconds of (simulated) time, then exit cleanly\n"
         "  --fixed-frame-rate HZ   advance the clock by exactly 1/HZ per frame\n"
         "  --seed N                seed of the global random source\n"
         "  --scene NAME            start by loading that scene (through the loading scene)\n"
         "  --device mobile|desktop the device the game presents itself as (default mobile)\n"
         "  --screenshot T FILE     after T seconds (paused time included), save the window as a PNG\n"
         "  --input FILE            replay scripted input from FILE\n"
         "  --size WxH              screen size in pixels (headless default 1280x720)\n"
         "  --ads MODE              the stand-in ads: fill (default), no-fill, fail-open or slow\n"
         "  --consent MODE          the stand-in consent: ask (default), not-required, refuse or fail\n"
         "  --signin MODE           the stand-in games service's sign-in: ok (default) or fail\n"
         "  --capture               the menu hides its UI and shows one aircraft after another\n"
         "  --telemetry FILE        write a CSV row per fixed step of the player's aircraft\n"
         "  --autopilot             a scripted pilot flies the current mission on the sticks\n"
         "  --help                  show this text\n";
}

namespace {

// "1920x1080" (or "1920X1080"), each side 1..16384.
bool parseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto w = eng::text::parseInt(std::string_view(text).substr(0, x));
  auto h = eng::text::parseInt(std::string_view(text).substr(x + 1));
  // The outputs are assigned only after both sides pass, so a rejected size leaves the caller's
  // values as they were. For "1920x1080" the split at index 4 gives 1920 and 1080; "0x720" fails
  // on its width.
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return false;
  width = *w;
  height = *h;
  return true;
}

// The match is exact, including case.
template <std::size_t N>
bool oneOf(const std::string& value, const std::array<std::string_view, N>& modes) {
  return std::find(modes.begin(), modes.end(), value) != modes.end();
}

template <std::size_t N>
std::string listed(const std::array<std::string_view, N>& modes) {
  std::string text;
  // Four modes a, b, c, d give "a, b, c or d". The test for the first entry comes before the one
  // for the last, so a single mode is listed without "or".
  for (std::size_t i = 0; i < N; ++i) text += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(modes[i]);
  return text;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves the loop past it. Whatever stands there is the
    // value, even if it looks like an option: "--scene --headless" asks for a scene named
    // "--headless". At the end of the list it sets the error and returns nullopt, on which the
    // caller must return.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        r.error = "option " + a + " needs " + what;
        return std::nullopt;
      }
      // The reference a was bound before this step, so later messages still name the option and
      // not its value.
      return args[++i];
    };
    auto bad = [&](const std::string& v, const char* what) {
      r.error = "option " + a + ": '" + v + "' is not " + what;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--capture") {
      o.capture = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a wrong option later in the list still ends in an error.
      o.help = true;
    } else if (a == "--data-dir") {
      auto v = value("a folder");
      if (!v) return r;
      if (v->empty()) {
        r.error = "option --data-dir needs a folder";
        return r;
      }
      o.dataDir = *v;
    } else if (a == "--frames") {
      auto v = value("a frame count");
      if (!v) return r;
      auto n = eng::text::parseLong(*v);
      // Zero is a valid count, while a negative one is refused because Options uses it for "run
      // until quit".
      if (!n || *n < 0) {
        bad(*v, "a frame count (0 or more)");
        return r;
      }
      o.frames = *n;
    } else if (a == "--seconds") {
      auto v = value("a number of seconds");
      if (!v) return r;
      auto s = eng::text::parseDouble(*v);
      // The upper bound is written as a negated "less than" so that NaN is refused too: each
      // comparison with NaN is false, and "*s < 0" alone would let it through.
      if (!s || *s < 0 || !(*s < 1e9)) {
        bad(*v, "a number of seconds (0 or more)");
        return r;
      }
      o.seconds = *s;
    } else if (a == "--fixed-frame-rate") {
      auto v = value("a rate in frames per second");
      if (!v) return r;
      auto s = eng::text::parseDouble(*v);
      // Zero is refused here because a stored 0 means the real clock. Both tests are negated so
      // that NaN fails them as well; 10000 itself is accepted.
      if (!s || !(*s > 0) || !(*s <= 10000)) {
        bad(*v, "a rate in frames per second (above 0)");
        return r;
      }
      o.fixedFrameRate = *s;
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return r;
      auto n = eng::text::parseLong(*v);
      // The bound is the largest 32-bit unsigned value, so the cast below keeps the number intact.
      // Without it, 4294967296 would wrap to 0 in a 32-bit unsigned.
      if (!n || *n < 0 || *n > 4294967295LL) {
        bad(*v, "a seed (0 to 4294967295)");
        return r;
      }
      o.seed = static_cast<unsigned>(*n);
    } else if (a == "--scene") {
      auto v = value("a scene name");
      if (!v) return r;
      // Only stored here; main looks the name up once the scenes are registered.
      o.scene = *v;
    } else if (a == "--device") {
      auto v = value("mobile or desktop");
      if (!v) return r;
      if (*v != "mobile" && *v != "desktop") {
        bad(*v, "a device (mobile or desktop)");
        return r;
      }
      o.desktop = *v == "desktop";
    } else if (a == "--screenshot") {
      // This option takes two values, so i advances twice: with "--screenshot 5 a.png" at index 0,
      // the loop goes on at index 3. Both fields are set only after both values pass.
      auto t = value("a time in seconds and a file");
      if (!t) return r;
      auto s = eng::text::parseDouble(*t);
      if (!s || *s < 0 || !(*s < 1e9)) {
        bad(*t, "a time in seconds (0 or more)");
        return r;
      }
      auto file = value("a file after the time");
      if (!file) return r;
      if (file->empty()) {
        r.error = "option --screenshot needs a file";
        return r;
      }
      o.screenshotTime = *s;
      o.screenshotFile = *file;
    } else if (a == "--input") {
      auto v = value("an input file");
      if (!v) return r;
      if (v->empty()) {
        r.error = "option --input needs an input file";
        return r;
      }
      o.inputFile = *v;
    } else if (a == "--telemetry") {
      auto v = value("a file");
      if (!v) return r;
      if (v->empty()) {
        r.error = "option --telemetry needs a file";
        return r;
      }
      o.telemetryFile = *v;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--size") {
      auto v = value("a size WxH");
      if (!v) return r;
      // The fields can be passed in directly because parseSize writes them only on success.
      if (!parseSize(*v, o.screenWidth, o.screenHeight)) {
        bad(*v, "a size WxH (each side 1 to 16384)");
        return r;
      }
    } else if (a == "--ads" || a == "--consent" || a == "--signin") {
      auto v = value("a mode");
      if (!v) return r;
      const bool ads = a == "--ads", consent = a == "--consent";
      // main dereferences what forMode returns for a stored mode without testing it, so an
      // unlisted name has to be stopped here. An empty value gets no special treatment and must be
      // in the list like any other.
      const bool known = ads ? oneOf(*v, sdk::ads::kAdsModes)
                             : consent ? oneOf(*v, sdk::consent::kConsentModes) : oneOf(*v, sdk::games::kSignInModes);
      if (!known) {
        // Built from the same array as the check above, so the message names exactly the modes
        // that are accepted.
        const std::string modes = ads ? listed(sdk::ads::kAdsModes)
                                      : consent ? listed(sdk::consent::kConsentModes) : listed(sdk::games::kSignInModes);
        r.error = "option " + a + ": '" + *v + "' is not a mode (" + modes + ")";
        return r;
      }
      (ads ? o.adsMode : consent ? o.consentMode : o.signInMode) = *v;
    } else {
      r.error = "unknown option " + a;
      return r;
    }
  }
  return r;
}

}  // namespace balsa
