/*
 * Turns one command line into one run of VoiceManager. Parse fills an Options record, then
 * RunVoiceCli checks the service addresses and the key, seeds the random generator, copies the
 * options into the manager's public fields and starts the command. Generating commands only queue
 * their first request, so RunUntilIdle has to follow to carry the run to its end. Usage and
 * settings errors return 2 before any request is made, and the manager's report decides between 0
 * and 1.
 */
#include "tools/voice/VoiceCli.h"

#include <unistd.h>

#include <charconv>
#include <cmath>

#include "engine/Enum.h"
#include "engine/Http.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "tools/voice/VoiceManager.h"
#include "tools/voice/VoiceSdlPlayer.h"

namespace voice {

namespace {

using Persona = VoiceManager::EVoicePersona;

// Settings of one command line, preset to the defaults. Parse overwrites what the user gives and
// then checks the combination.
struct Options {
  std::string command;
  std::string out;
  Persona voice = Persona::alloy;
  // Empty means that --voices was not given; Parse then fills in every persona, so later code
  // finds at least one entry.
  std::vector<Persona> voices;
  int minWords = 3;
  int maxWords = 6;
  std::string chatUrl = kDefaultServiceUrl;
  std::string speechUrl = kDefaultServiceUrl;
  std::string keyVariable = kDefaultKeyVariable;
  double connectTimeout = 10;
  double timeout = 60;
  std::string clip;
  // Unset means that the seed is made from the clock and the process id.
  std::optional<uint32_t> seed;
  bool quiet = false;
  bool headless = false;
};

// Succeeds only if the number uses up the whole text: "12x" stops at the x and is refused, as are
// an empty text, a leading space and a leading plus sign. A value too big for long long fails
// through res.ec.
bool ParseInt(const std::string& text, long long& value) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// The isfinite test is needed because from_chars also reads words such as "inf" and "nan". The
// upper limit keeps the later conversion to milliseconds within an int: 3600 becomes 3600000.
bool ParseSeconds(const std::string& text, double& value) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(value) && value > 0 &&
         value <= 3600;
}

std::optional<Persona> ParsePersona(const std::string& name) { return engine::EnumFromName<Persona>(name); }

// Joins the names in the order EnumValues gives them; both the usage text and the "unknown voice"
// errors use it.
std::string VoiceNames() {
  std::string s;
  for (auto p : engine::EnumValues<Persona>()) {
    if (!s.empty()) s += ", ";
    s += engine::EnumToString(p);
  }
  return s;
}

// Fills `o`; returns an error message, empty when the line is good.
std::string Parse(const std::vector<std::string>& args, Options& o) {
  if (args.empty()) return "no command given";
  o.command = args[0];
  if (o.command != "voice" && o.command != "all" && o.command != "phonemes" && o.command != "play")
    return "unknown command '" + o.command + "'";
  // Flags without a value are handled first and skip the rest of the loop body. Every other word
  // is taken as an option with a value, so an unknown option at the end of the line is reported as
  // lacking its value.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--quiet") {
      o.quiet = true;
      continue;
    }
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (i + 1 >= args.size()) return "option " + a + " needs a value";
    // Steps past the value whatever it looks like, so "--out --quiet" names a folder "--quiet" and
    // does not set the flag.
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--out") {
      o.out = v;
    } else if (a == "--voice") {
      auto p = ParsePersona(v);
      if (!p) return "unknown voice '" + v + "' (voices: " + VoiceNames() + ")";
      o.voice = *p;
    } else if (a == "--voices") {
      // A repeated --voices replaces the earlier list instead of adding to it.
      o.voices.clear();
      size_t start = 0;
      // The <= lets a trailing comma produce one more, empty name: for "alloy," start becomes 6,
      // the size of the text, and the empty name is looked up like the others instead of being
      // dropped.
      while (start <= v.size()) {
        size_t comma = v.find(',', start);
        std::string name = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto p = ParsePersona(name);
        if (!p) return "unknown voice '" + name + "' (voices: " + VoiceNames() + ")";
        // Duplicates are refused because the list becomes dicVoiceMixer, which holds each voice
        // once; a second entry would produce the same clip names again.
        for (auto q : o.voices)
          if (q == *p) return "voice '" + name + "' is listed twice";
        o.voices.push_back(*p);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (a == "--min" || a == "--max") {
      // The upper limit makes the cast to int lossless and leaves room for the + 1 that
      // GenerateVoice adds to the maximum.
      if (!ParseInt(v, n) || n < 1 || n > 1000) return a + " needs a whole number from 1 to 1000";
      (a == "--min" ? o.minWords : o.maxWords) = static_cast<int>(n);
    } else if (a == "--chat-url") {
      o.chatUrl = v;
    } else if (a == "--speech-url") {
      o.speechUrl = v;
    } else if (a == "--key-env") {
      if (v.empty()) return "--key-env needs a variable name";
      o.keyVariable = v;
    } else if (a == "--connect-timeout" || a == "--timeout") {
      double s = 0;
      if (!ParseSeconds(v, s)) return a + " needs a number of seconds above 0 (at most 3600)";
      (a == "--timeout" ? o.timeout : o.connectTimeout) = s;
    } else if (a == "--clip") {
      o.clip = v;
    } else if (a == "--seed") {
      // ParseInt reads into a long long, so the full unsigned 32-bit range can be checked before
      // the cast narrows it.
      if (!ParseInt(v, n) || n < 0 || n > 0xFFFFFFFFLL) return "--seed needs a whole number from 0 to 4294967295";
      o.seed = static_cast<uint32_t>(n);
    } else {
      return "unknown option " + a;
    }
  }
  // Checked after the loop so that the order of --min and --max does not matter. The defaults take
  // part too: "--min 8" alone fails against the default maximum of 6.
  if (o.minWords > o.maxWords) return "--min is above --max";
  if (o.voices.empty())
    for (auto p : engine::EnumValues<Persona>()) o.voices.push_back(p);
  if (o.command == "play" && o.clip.empty()) return "play needs --clip FILE";
  if (o.command != "play" && o.out.empty()) return o.command + " needs --out DIR";
  return {};
}

}  // namespace

// The service address and key variable come from their constants, but the other defaults and the
// clip counts are typed into the text and must be changed together with Options and VoiceManager.
std::string CliUsage() {
  std::string usage;
  usage += "Usage: voice-manager <command> [options]\n"
      "\n"
      "Commands:\n"
      "  voice      one clip in --voice: a sentence of --min..--max words, named <voice>_<unix seconds>\n"
      "  all        nine clips (5, 8 and 11 words, three each) for every voice of --voices\n"
      "  phonemes   the 44 phonemes and 200 nonsense words in --voice, each named after itself\n"
      "  play       audition --clip through the audio source of --voice (on the sound device)\n"
      "\n"
      "Options:\n"
      "  --out DIR             output folder; clips go to DIR/Sfx Generated/<voice>/\n"
      "  --voice NAME          current voice (default alloy)\n"
      "  --voices A,B,...      voices to generate, in this order (default: all)\n"
      "  --min N, --max N      word-count range of one sentence (default 3 and 6)\n"
      "  --chat-url URL        chat-completion service base address (default ";
  usage += kDefaultServiceUrl;
  usage += ")\n"
      "  --speech-url URL      text-to-speech service base address (default ";
  usage += kDefaultServiceUrl;
  usage += ")\n"
      "  --key-env NAME        environment variable holding the API key (default ";
  usage += kDefaultKeyVariable;
  usage += ")\n"
      "  --connect-timeout S   connect time-out in seconds (default 10)\n"
      "  --timeout S           time-out of one request in seconds (default 60)\n"
      "  --clip FILE           clip to audition (play)\n"
      "  --seed N              fix the random word count of 'voice'\n"
      "  --quiet               no progress lines\n"
      "  --headless            play: print what would play instead of playing it\n"
      "\n"
      "Plain http:// addresses are accepted only on loopback (127.0.0.0/8, localhost, ::1).\n"
      "Voices: ";
  usage += VoiceNames();
  usage += "\n";
  return usage;
}

int RunVoiceCli(const std::vector<std::string>& args, const CliEnvironment& env) {
  // Help is recognized only as the first word. It goes to the normal output with exit code 0,
  // while the usage shown after an error goes to env.err.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    env.out << CliUsage();
    return 0;
  }
  Options o;
  if (std::string error = Parse(args, o); !error.empty()) {
    env.err << "voice-manager: " << error << "\n\n" << CliUsage();
    return 2;
  }

  std::string apiKey;
  // Playing a clip makes no request, so it works without a key and ignores the service addresses.
  if (o.command != "play") {
    for (const auto* url : {&o.chatUrl, &o.speechUrl}) {
      std::string why;
      if (!engine::IsAllowedHttpUrl(*url, &why)) {
        env.err << "voice-manager: service address '" << *url << "' refused: " << why << "\n";
        return 2;
      }
    }
    // An empty getEnv function counts as a missing key; calling it would throw.
    auto key = env.getEnv ? env.getEnv(o.keyVariable) : std::nullopt;
    if (!key || key->empty()) {
      env.err << "voice-manager: set the API key in the environment variable " << o.keyVariable << "\n";
      return 2;
    }
    // The explicit length 3 keeps the NUL in the search set, since a plain literal would end
    // before it. The key travels in a header line, which a line break would cut in two.
    if (key->find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
      env.err << "voice-manager: the API key in " << o.keyVariable << " holds a line break or NUL\n";
      return 2;
    }
    apiKey = *key;
  }

  // The word count drawn by the "voice" command depends on this, so it must come before the
  // command starts. Mixing in the process id gives different seeds to two processes started at the
  // same microsecond.
  engine::Random::InitState(o.seed ? *o.seed
                                   : static_cast<uint32_t>(engine::Clock::UtcNowMicros()) ^
                                         static_cast<uint32_t>(::getpid()));

  // Seconds become whole milliseconds, so 2.5 is passed as 2500.
  engine::HttpClient http({.connectTimeoutMs = static_cast<int>(o.connectTimeout * 1000),
                           .totalTimeoutMs = static_cast<int>(o.timeout * 1000)});
  PrintingVoiceAudioPlayer printing(env.out);
  SdlVoiceAudioPlayer device;
  // A player supplied by the caller wins over --headless, and the sound device is used only when
  // neither is given.
  IVoiceAudioPlayer* player = env.player ? env.player : o.headless ? static_cast<IVoiceAudioPlayer*>(&printing) : &device;
  VoiceManager manager(http, o.out, {o.chatUrl, o.speechUrl}, player);
  manager.apiKey = apiKey;
  // Each voice's audio source is named after the voice. PlayVoice searches this list, so "play"
  // fails when --voices leaves out the voice chosen by --voice.
  for (auto p : o.voices) manager.dicVoiceMixer.push_back({p, engine::EnumToString(p)});
  manager.persona = o.voice;
  manager.minWordCount = o.minWords;
  manager.maxWordCount = o.maxWords;
  manager.currentClip = o.clip;
  // The callback holds env by reference, which is fine because the manager does not outlive this
  // call. std::endl flushes, so each line shows up while the run is still going.
  if (!o.quiet) manager.SetProgress([&env](const std::string& line) { env.out << line << std::endl; });

  // Success needs a list entry for the voice and, when the sound device did the playing, its Ok()
  // as well; other players report no result.
  if (o.command == "play") return manager.PlayVoice() && (player != &device || device.Ok()) ? 0 : 1;
  if (o.command == "voice") manager.GenerateVoice();
  if (o.command == "all") manager.GenerateAllVoices();
  if (o.command == "phonemes") manager.GeneratePhonemes();
  manager.RunUntilIdle();

  const auto& r = manager.Report();
  env.out << "Done: " << r.saved << " saved, " << r.failed << " failed of " << r.total << " clips.\n";
  // The second test catches a run that stopped early: with 9 clips planned and 4 finished without
  // failure, the exit code is still 1.
  return r.failed > 0 || r.finished < r.total ? 1 : 0;
}

}  // namespace voice
