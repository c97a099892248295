// voice-manager: generates the customers' gibberish voice clips (see --help).
#include <cstdlib>
#include <iostream>

#include "tools/voice/VoiceCli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  voice::CliEnvironment env{
      [](const std::string& name) -> std::optional<std::string> {
        // getenv gives null for an unset variable, which becomes nullopt; a variable set to an
        // empty string stays a present, empty value.
        const char* v = std::getenv(name.c_str());
        return v ? std::optional<std::string>(v) : std::nullopt;
      },
      std::cout, std::cerr};
  return voice::RunVoiceCli(args, env);
}
