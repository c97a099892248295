/*
 * Builds repeatable replies for chat and speech requests and reads the program's options. A chat
 * body is searched for a word count, which the caller passes with a seed to the sentence builder,
 * while speech bytes are derived from a hash of the text. Nothing is kept between calls, so equal
 * inputs give equal output.
 */
#include "tools/voice/VoiceStandIn.h"

#include <charconv>
#include <cstdint>

#include "engine/Json.h"

namespace voice {

int StandInRequestedWords(const std::string& chatRequestBody) {
  engine::Json j = engine::Json::parse(chatRequestBody, nullptr, false);
  if (!j.is_object() || !j.contains("messages") || !j["messages"].is_array() || j["messages"].empty()) return 0;
  const auto& m = j["messages"][0];
  if (!m.is_object() || !m.contains("content") || !m["content"].is_string()) return 0;
  std::string prompt = m["content"].get<std::string>();
  // Only the first message is searched, and the digits must follow the marker directly: "sentence
  // of 12 words" gives 12, "sentence of about 12" gives 0.
  const std::string marker = "sentence of ";
  size_t at = prompt.find(marker);
  if (at == std::string::npos) return 0;
  int n = 0;
  for (size_t i = at + marker.size(); i < prompt.size() && prompt[i] >= '0' && prompt[i] <= '9'; ++i)
    n = n * 10 + (prompt[i] - '0');
  return n > 1000 ? 1000 : n;
}

std::string StandInChatReply(int words, unsigned seed) {
  static const char* syllables[] = {"bla", "ro", "fen", "zu", "mi", "tork", "la", "snee", "pa", "dri", "vo", "quel"};
  constexpr unsigned count = sizeof syllables / sizeof syllables[0];
  std::string sentence;
  // Unsigned arithmetic wraps by definition, so every seed is usable. Seed 0 gives s = 1, hence 1
  // + 1 % 3 = 2 syllables, and the first word is "fenla".
  unsigned s = seed * 2654435761u + 1u;
  for (int w = 0; w < words; ++w) {
    if (w) sentence += ' ';
    int parts = 1 + static_cast<int>(s % 3);
    for (int p = 0; p < parts; ++p) {
      // The syllable comes from the upper 16 bits because the low bits of such a generator repeat
      // after a short cycle.
      s = s * 1103515245u + 12345u;
      sentence += syllables[(s >> 16) % count];
    }
  }
  if (!sentence.empty()) sentence += '.';
  engine::Json reply = {{"id", "standin-" + std::to_string(seed)},
                        {"object", "chat.completion"},
                        {"choices", engine::Json::array({{{"index", 0},
                                                          {"message", {{"role", "assistant"}, {"content", sentence}}},
                                                          {"finish_reason", "stop"}}})}};
  return reply.dump();
}

std::string StandInAudio(std::string_view text) {
  // The explicit length is needed because the literal holds zero bytes, at the first of which the
  // string would otherwise end.
  std::string out("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  // The size is the same for every text: 10 + 4 * (4 + 28) = 138 bytes.
  for (int frame = 0; frame < 4; ++frame) {
    out += "\xFF\xFB\x90\x64";
    for (int i = 0; i < 28; ++i) {
      h = h * 1664525u + 1013904223u;
      out += static_cast<char>(h >> 24);
    }
  }
  return out;
}

namespace {
// The number must fill the whole string, so "12x", "+5", an empty string and a value too large for
// long long all fail.
bool ParseWhole(const std::string& s, long long& out) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}
}  // namespace

// Values are stored as they are read: a repeated option keeps its last value, and an error leaves
// the earlier ones already set in `out`.
std::string ParseStandInOptions(const std::vector<std::string>& args, StandInOptions& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--port" && a != "--max-requests" && a != "--lifetime") return "unknown option " + a;
    if (i + 1 >= args.size()) return a + " needs a value";
    long long n = 0;
    // Steps i on to the value, while `a` still refers to the option's name for the messages.
    if (!ParseWhole(args[++i], n)) return a + " needs a whole number, got '" + args[i] + "'";
    if (a == "--port") {
      // Since 0 is refused here, a port of 0 in the options means that none was given.
      if (n < 1 || n > 65535) return "--port needs a port from 1 to 65535, got " + args[i];
      out.port = static_cast<int>(n);
    } else {
      if (n < 0) return a + " must not be negative";
      (a == "--max-requests" ? out.maxRequests : out.lifetime) = n;
    }
  }
  return {};
}

std::string StandInUsage() {
  return "Usage: voice-standin [--port N] [--max-requests N] [--lifetime SECONDS]\n"
         "Serves /v1/chat/completions and /v1/audio/speech on 127.0.0.1 (no --port: any free port).\n";
}

}  // namespace voice
