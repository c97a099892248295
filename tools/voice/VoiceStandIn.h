#pragma once
// Canned replies of the stand-in chat-completion and text-to-speech services,
// shared by the voice-standin program and the tests: deterministic gibberish
// sentences and deterministic mp3-shaped bytes.
#include <string>
#include <string_view>
#include <vector>

namespace voice {

// The number of words a chat prompt asks for (0 when it names none).
int StandInRequestedWords(const std::string& chatRequestBody);
// A chat-completion reply whose first choice holds `words` gibberish words;
// `seed` varies the words.
std::string StandInChatReply(int words, unsigned seed);
// Bytes that start like an mp3 (an ID3 tag) and depend only on `text`.
std::string StandInAudio(std::string_view text);

// The stand-in program's options. Without --port any free port is taken; a
// given port must be 1 to 65535.
struct StandInOptions {
  int port = 0;
  long long maxRequests = 2000;
  long long lifetime = 600;  // seconds
};
// Reads the arguments after the program name; an error message, or "" when
// they are good.
std::string ParseStandInOptions(const std::vector<std::string>& args, StandInOptions& out);
std::string StandInUsage();

}  // namespace voice
