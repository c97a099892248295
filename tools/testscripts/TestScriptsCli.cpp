/*
 * Runs the voice test from the command line: it either prints the consonant-vowel pattern of words
 * or plays a phrase. For a phrase it reads the options, sets up a runtime, fills in the customer's
 * voice, seeds the picks, chooses between printing and real audio and then hands over to
 * TestScripts. That order matters, because the data needs the runtime's assets, and the customer's
 * loaded pitch must be in place before an option can override it. Exit codes are 0 for success, 1
 * when loading or playing fails and 2 for bad arguments.
 */
#include "tools/testscripts/TestScriptsCli.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/WallClock.h"
#include "engine/sdl/SdlAudio.h"
#include "tools/testscripts/TestScripts.h"
#include "tools/testscripts/TestScriptsAudio.h"

namespace {

const char* kUsage =
    "Usage: test-scripts play --customer NAME [options]\n"
    "       test-scripts play --clips NAME:SECONDS[,NAME:SECONDS...] [options]\n"
    "       test-scripts cv WORD...\n"
    "\n"
    "play: one random gibberish clip per word of --text, with the customer's pitch,\n"
    "      then a game-time wait of the clip's length / (--pitch x --speed).\n"
    "      The clips play through the game's audio; --headless prints them instead.\n"
    "  --text TEXT            the sentence (split at every space)\n"
    "  --customer NAME        the customer under test: its gender's gibberish clips and\n"
    "                         its own pitch come from the game's customer and sound data\n"
    "  --clips LIST           instead, the clips to pick from, with lengths\n"
    "  --customer-pitch P     pitch of the customer's own voice settings (with --clips; default 1)\n"
    "  --assets DIR           where the game's data and sounds are read from\n"
    "  --headless             print the clips and waits instead of playing them\n"
    "  --mixer NAME           mixer group under test\n"
    "  --speed S, --pitch P   play speed and pitch under test (default 1)\n"
    "  --seed N               fix the random clip picks\n";

bool ParseFloat(const std::string& s, float& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan", which
  // the last test refuses.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Returns an empty string on success, otherwise the reason. Clips are appended, so a second
// --clips adds to the first.
std::string ParseClips(const std::string& list, std::vector<TestScripts::GibberishClip>& clips) {
  size_t start = 0;
  // The `<=` gives an empty list, or the piece after a trailing comma, one more pass, so "a:1," is
  // reported as an error instead of being quietly accepted.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Searching from the right allows colons in the name: "ui:hi:0.5" is the clip "ui:hi" with 0.5
    // s.
    size_t colon = item.rfind(':');
    TestScripts::GibberishClip clip;
    if (colon == std::string::npos || colon == 0 || !ParseFloat(item.substr(colon + 1), clip.length) ||
        clip.length < 0.0f)
      return "clip '" + item + "' is not NAME:SECONDS";
    clip.name = item.substr(0, colon);
    clips.push_back(std::move(clip));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return {};
}

}  // namespace

int RunTestScriptsCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // No arguments, or --help, prints the usage to the normal output and succeeds; any other unknown
  // command prints it as an error.
  if (args.empty() || (args[0] != "play" && args[0] != "cv")) {
    (args.empty() || args[0] == "--help" ? out : err) << kUsage;
    return args.empty() || args[0] == "--help" ? 0 : 2;
  }
  if (args[0] == "cv") {
    for (size_t i = 1; i < args.size(); ++i) out << args[i] << " " << TestScripts::GetCVPattern(args[i]) << "\n";
    return 0;
  }

  TestScripts scripts;
  std::optional<uint32_t> seed;
  std::optional<std::string> assetDir;
  std::optional<float> customerPitch;
  bool headless = false, clipsGiven = false;
  auto fail = [&err](const std::string& why) {
    err << "test-scripts: " << why << "\n\n" << kUsage;
    return 2;
  };
  // Options come in pairs of name and value, hence the step of two.
  for (size_t i = 1; i < args.size(); i += 2) {
    const std::string& a = args[i];
    if (a == "--headless") {
      headless = true;
      // --headless has no value, so stepping back one makes the loop's += 2 land on the very next
      // argument. i is at least 1 here, so it cannot wrap below 0.
      --i;
      continue;
    }
    // Checked before the name is recognised, so an unknown option in last place is also told that
    // it needs a value.
    if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
    const std::string& v = args[i + 1];
    float f = 0.0f;
    if (a == "--assets") {
      if (v.empty()) return fail("--assets needs a folder");
      assetDir = v;
    } else if (a == "--text") {
      scripts.voiceText = v;
    } else if (a == "--clips") {
      if (auto why = ParseClips(v, scripts.customer.gibberishClips); !why.empty()) return fail(why);
      clipsGiven = true;
    } else if (a == "--customer") {
      scripts.customer.customer = v;
    } else if (a == "--mixer") {
      scripts.voiceConfigTmp.voiceMixer = v;
    } else if (a == "--customer-pitch" || a == "--speed" || a == "--pitch") {
      // Only the format is checked here. Zero or less for --speed or --pitch is refused later by
      // PlayPhrase, which ends the run with code 1 instead of 2.
      if (!ParseFloat(v, f)) return fail(a + " needs a number");
      if (a == "--customer-pitch") customerPitch = f;
      else (a == "--speed" ? scripts.voiceConfigTmp.playSpeed : scripts.voiceConfigTmp.playPitch) = f;
    } else if (a == "--seed") {
      unsigned long long n = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      // Parsed into a wider type so that 4294967296 is refused rather than cut down to 0. A minus
      // sign is refused by from_chars itself.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n > 0xFFFFFFFFull)
        return fail("--seed needs a whole number from 0 to 4294967295");
      seed = static_cast<uint32_t>(n);
    } else {
      return fail("unknown option " + a);
    }
  }
  // A runtime for the game's data, the clips and the audio sources.
  engine::RuntimeOptions ro;
  // The picks get their own seed further down, right before they are needed.
  ro.seedRandom = false;
  engine::Runtime runtime(ro);
  runtime.SetAssets(std::make_unique<engine::Assets>(
      engine::Assets::ResolveRoot(assetDir ? std::optional<std::filesystem::path>(*assetDir) : std::nullopt)));
  // Clips given by hand win: the game's data is then not read, and the customer's name serves only
  // as a label.
  if (!clipsGiven && !scripts.customer.customer.empty()) {
    std::string why;
    auto voice = LoadCustomerVoice(runtime.assets(), scripts.customer.customer, &why);
    if (!voice) {
      err << "test-scripts: " << why << "\n";
      return 1;
    }
    // Replaces the whole voice, including its pitch, which is why --customer-pitch is kept aside
    // until after this.
    scripts.customer = std::move(*voice);
  }
  // An optional, not a default of 1, so that leaving the option out keeps the pitch that was
  // loaded.
  if (customerPitch) scripts.customer.playPitch = *customerPitch;
  // Seeded after loading, so nothing drawn before this point can shift the picks. The same seed,
  // clip list and number of words give the same clips; without --seed the current time is used.
  engine::Random::InitState(seed ? *seed : static_cast<uint32_t>(engine::Clock::UtcNowMicros()));

  std::shared_ptr<engine::sdl::SdlMixerOutput> device;
  if (!headless) {
    device = std::make_shared<engine::sdl::SdlMixerOutput>();
    // A machine without sound still gets a useful run: it falls back to printing, and setting
    // headless here steers all the later checks.
    if (!device->ok()) {
      err << "test-scripts: no audio device; printing instead\n";
      headless = true;
      device.reset();
    }
  }
  TestScripts::PrintingAudio printing(out);
  std::unique_ptr<EngineAudio> playing;
  if (!headless) {
    // The output is connected before the first clip plays, so the start of the phrase is not lost.
    engine::Audio::SetOutput(device);
    // Sleeping for real between steps gives the device time to sound the clip; otherwise the waits
    // would pass in an instant.
    playing = std::make_unique<EngineAudio>(runtime, [](float seconds) {
      std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    });
  }
  // `playing` is null when headless, and the conditional then leaves it untouched. The cast gives
  // both branches the same type.
  TestScripts::IAudio& audio = headless ? static_cast<TestScripts::IAudio&>(printing) : *playing;
  // Blocks until the last wait is over; the steps come back afterwards for the summary.
  auto steps = scripts.PlayPhrase(audio);
  if (!headless) {
    // This extra wait is not one of the steps, so it is left out of the total printed below.
    playing->WaitGameSeconds(0.2f);  // the last clip's tail
    // Disconnects the device while it and the runtime still exist, before both go at the end of
    // the function.
    engine::Audio::SetOutput(nullptr);
  }
  // Even an empty text makes one step, so an empty result means that PlayPhrase refused the clips
  // or the settings and logged why.
  if (steps.empty()) {
    err << "test-scripts: nothing played (see the log)\n";
    return 1;
  }
  // Adds up the computed waits, so the figure is the same whether the clips were played or
  // printed.
  float total = 0.0f;
  for (const auto& s : steps) total += s.waitSeconds;
  out << steps.size() << " clips, " << total << " s of game time\n";
  return 0;
}
