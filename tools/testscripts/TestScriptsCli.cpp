#include "tools/testscripts/TestScriptsCli.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/Random.h"
#include "engine/WallClock.h"
#include "tools/testscripts/TestScripts.h"

namespace {

const char* kUsage =
    "Usage: test-scripts play --clips NAME:SECONDS[,NAME:SECONDS...] [options]\n"
    "       test-scripts cv WORD...\n"
    "\n"
    "play: one random gibberish clip per word of --text, with the customer's pitch,\n"
    "      then a game-time wait of the clip's length / (--pitch x --speed).\n"
    "  --text TEXT            the sentence (split at every space)\n"
    "  --clips LIST           the gibberish clips of the customer's gender, with lengths\n"
    "  --customer NAME        the customer under test (shown in messages)\n"
    "  --customer-pitch P     pitch of the customer's own voice settings (default 1)\n"
    "  --mixer NAME           mixer group under test\n"
    "  --speed S, --pitch P   play speed and pitch under test (default 1)\n"
    "  --seed N               fix the random clip picks\n";

bool ParseFloat(const std::string& s, float& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

std::string ParseClips(const std::string& list, std::vector<TestScripts::GibberishClip>& clips) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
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
  auto fail = [&err](const std::string& why) {
    err << "test-scripts: " << why << "\n\n" << kUsage;
    return 2;
  };
  for (size_t i = 1; i < args.size(); i += 2) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
    const std::string& v = args[i + 1];
    float f = 0.0f;
    if (a == "--text") {
      scripts.voiceText = v;
    } else if (a == "--clips") {
      if (auto why = ParseClips(v, scripts.customer.gibberishClips); !why.empty()) return fail(why);
    } else if (a == "--customer") {
      scripts.customer.customer = v;
    } else if (a == "--mixer") {
      scripts.voiceConfigTmp.voiceMixer = v;
    } else if (a == "--customer-pitch" || a == "--speed" || a == "--pitch") {
      if (!ParseFloat(v, f)) return fail(a + " needs a number");
      (a == "--speed" ? scripts.voiceConfigTmp.playSpeed
                      : a == "--pitch" ? scripts.voiceConfigTmp.playPitch : scripts.customer.playPitch) = f;
    } else if (a == "--seed") {
      unsigned long long n = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n > 0xFFFFFFFFull)
        return fail("--seed needs a whole number from 0 to 4294967295");
      seed = static_cast<uint32_t>(n);
    } else {
      return fail("unknown option " + a);
    }
  }
  engine::Random::InitState(seed ? *seed : static_cast<uint32_t>(engine::Clock::UtcNowMicros()));

  TestScripts::PrintingAudio audio(out);
  auto steps = scripts.PlayPhrase(audio);
  if (steps.empty()) {
    err << "test-scripts: nothing played (see the log)\n";
    return 1;
  }
  float total = 0.0f;
  for (const auto& s : steps) total += s.waitSeconds;
  out << steps.size() << " clips, " << total << " s of game time\n";
  return 0;
}
