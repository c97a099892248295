#pragma once
// The voice-manager command line: parses the options, reads the API key from
// the environment, runs one command to its end and returns the exit code
// (0 every clip saved, 1 some clip failed, 2 bad usage or settings).
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/voice/VoiceAudioPlayer.h"

namespace voice {

struct CliEnvironment {
  std::function<std::optional<std::string>(const std::string&)> getEnv;
  std::ostream& out;
  std::ostream& err;
  IVoiceAudioPlayer* player = nullptr;  // null: print what would play
};

constexpr const char* kDefaultKeyVariable = "VOICE_API_KEY";
constexpr const char* kDefaultServiceUrl = "https://api.openai.com";

std::string CliUsage();
int RunVoiceCli(const std::vector<std::string>& args, const CliEnvironment& env);

}  // namespace voice
