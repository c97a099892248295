/*
 * Generates voice clips as chains of callbacks on one HTTP client. A command calls BeginRun, asks
 * for a sentence or takes a listed word, and passes it to IEGenerateVoice, which requests speech,
 * checks the reply and saves it. The outcome goes to ClipDone for counting, and in the longer runs
 * the same callback starts the next clip until EndRun closes the run. Nothing advances unless the
 * client is polled, and the callbacks hold a pointer to the manager, so it must outlive its
 * pending requests.
 */
#include "tools/voice/VoiceManager.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>

#include "engine/Enum.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "tools/voice/VoiceWordLists.h"

namespace {

constexpr const char* kChatPath = "/v1/chat/completions";
constexpr const char* kSpeechPath = "/v1/audio/speech";
constexpr const char* kChatModel = "gpt-4o-mini";
// Logs show at most this much of a reply, never a whole long one.
constexpr size_t kMaxLoggedBody = 200;

// Control characters shown as \xNN so a name never garbles a terminal line.
std::string Printable(std::string_view s) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable; a tab (byte 9) becomes
    // \x09.
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The paths begin with a slash, so slashes at the end of the base are dropped first: a base ending
// in "/proxy//" gives "/proxy/v1/audio/speech".
std::string JoinUrl(std::string base, const char* path) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}

// ToUnixTimestamp of the local now: a local time converted to UTC is the UTC now.
int64_t UnixNowFromLocal() { return engine::Clock::UtcNowSeconds(); }

}  // namespace

// The word-list members are references, so the lists must outlive the manager. Only the address of
// defaultPlayer_ is taken here, because that member is constructed after player_.
VoiceManager::VoiceManager(engine::HttpClient& http, std::filesystem::path dataFolder, Services services,
                           IVoiceAudioPlayer* player)
    : phonemes(voice::Phonemes()),
      consonantStartWords(voice::ConsonantStartWords()),
      vowelStartWords(voice::VowelStartWords()),
      http_(http),
      dataFolder_(std::move(dataFolder)),
      services_(std::move(services)),
      player_(player ? player : &defaultPlayer_) {}

// The name serves as the voice in the speech request, the folder and the start of generated file
// names, so renaming an enumerator changes all three.
std::string VoiceManager::PersonaName(EVoicePersona p) { return engine::EnumToString(p); }

std::string VoiceManager::ChatPrompt(int wordCount) {
  return "Generate one continuous gibberish sentence of " + std::to_string(wordCount) +
         " words. The sentence should sound coherent in rhythm and flow. Do not translate. Only output the "
         "gibberish text.";
}

namespace {
// The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw, and
// the text may come straight from a service reply.
template <typename T>
std::string ToJsonLenient(const T& record) {
  engine::Json j = record;
  return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}
}  // namespace

std::string VoiceManager::BuildChatBody(int wordCount) {
  ChatRequest request{kChatModel, {ChatMessage{"user", ChatPrompt(wordCount)}}};
  return ToJsonLenient(request);
}

// The "mp3" format belongs with the ".mp3" file ending and the checks in IsAudioReply; change them
// together.
std::string VoiceManager::BuildSpeechBody(const std::string& text, EVoicePersona voice) const {
  TTSRequest request{modelTTS, PersonaName(voice), text, "mp3"};
  return ToJsonLenient(request);
}

std::string VoiceManager::ParseGPTResponse(const std::string& json) {
  auto reply = engine::TryFromJsonText<GenerateTextResponse>(json);
  if (!reply || reply->choices.empty()) return "???";
  const auto& message = reply->choices.front().message;
  if (!message || !message->content) return "???";
  return *message->content;
}

// The name becomes one path component inside ClipFolder. An empty name passes, since
// IEGenerateVoice replaces it later, and ".." is refused anywhere, even in "a..b". `why` is
// written only on rejection.
bool VoiceManager::IsSafeClipName(std::string_view name, std::string* why) {
  const char* reason = nullptr;
  if (name.find('\0') != std::string_view::npos)
    reason = "holds a NUL";
  else if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    reason = "holds a path separator";
  else if (name.find("..") != std::string_view::npos)
    reason = "holds '..'";
  if (reason && why) *why = reason;
  return reason == nullptr;
}

bool VoiceManager::LooksLikeMp3(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "ID3") return true;
  // A frame sync is eleven set bits: 0xFF and the top three bits of the next byte. For 0xFF 0xFB,
  // 0xFB & 0xE0 is 0xE0, so it matches.
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
}

std::filesystem::path VoiceManager::ClipFolder(EVoicePersona voice) const {
  return dataFolder_ / "Sfx Generated" / PersonaName(voice);
}

std::string VoiceManager::Redact(std::string text) const {
  // An empty key would be found at every position, so it has to leave here.
  if (apiKey.empty()) return text;
  // The search resumes 10 characters on, the length of "[redacted]", so the inserted text is never
  // searched again. A key that occurs inside that word would otherwise keep the loop going
  // forever; change both together.
  for (size_t at = text.find(apiKey); at != std::string::npos; at = text.find(apiKey, at + 10))
    text.replace(at, apiKey.size(), "[redacted]");
  return text;
}

std::string VoiceManager::Excerpt(const std::string& text) {
  if (text.size() <= kMaxLoggedBody) return text;
  // Moves back over UTF-8 continuation bytes so that no character is split. If a three-byte
  // character fills bytes 199 to 201, byte 200 is a continuation and the cut moves to 199.
  size_t cut = kMaxLoggedBody;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

bool VoiceManager::IsAudioReply(const engine::HttpResponse& response) {
  if (!LooksLikeMp3(response.body)) return false;
  // A reply that names its type must name audio (or plain bytes).
  auto type = response.Header("Content-Type");
  if (!type) return true;
  // Reduces the header to its bare lower-case type: "Audio/MPEG ; x=1" becomes "audio/mpeg".
  // Parameters go first, because only then is the space before the semicolon at the end.
  std::string t;
  for (char c : *type) t.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  t = t.substr(0, t.find(';'));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t.rfind("audio/", 0) == 0 || t == "application/octet-stream";
}

std::string VoiceManager::LoggableBody(const std::string& body) const {
  if (body.empty()) return "(empty reply body)";
  // The whole body is scanned, not just the part to be shown, so one control byte far into a long
  // reply still gives the size-only message. Line breaks and tabs are allowed here and become
  // spaces below, keeping the entry on one line.
  for (unsigned char c : body)
    if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7f)
      return "(" + std::to_string(body.size()) + " bytes of binary data)";
  std::string text = Excerpt(body);
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return Redact(std::move(text));
}

// All logging in the class goes through these two functions so that the key is masked; calling
// engine::Log directly would bypass that.
void VoiceManager::LogInfo(const std::string& text) const { engine::Log::Info(Redact(text)); }
void VoiceManager::LogError(const std::string& text) const { engine::Log::Error(Redact(text)); }

engine::HttpRequest VoiceManager::ServiceRequest(const std::string& base, const char* path, std::string body) const {
  engine::HttpRequest request = engine::HttpRequest::PostJson(JoinUrl(base, path), std::move(body));
  request.SetBearerToken(apiKey);
  return request;
}

// The report is cleared only when no run is active, so overlapping runs share one: a 9-clip run
// joined by a single clip shows a total of 10.
void VoiceManager::BeginRun(int clips) {
  if (runsActive_ == 0) report_ = {};
  ++runsActive_;
  report_.total += clips;
}

void VoiceManager::EndRun() {
  // RunUntilIdle may already have set the count to zero; the test keeps a callback that comes
  // later from taking it below that.
  if (runsActive_ > 0) --runsActive_;
}

void VoiceManager::ClipDone(const ClipOutcome& outcome, const std::string& note) {
  // A note marks the clip as failed even if its file was saved, so the line can read "saved" while
  // the failed count rises. Each call adds one to finished and one to either saved or failed, so
  // those two always sum to finished.
  bool ok = outcome.saved && note.empty();
  ++report_.finished;
  ++(ok ? report_.saved : report_.failed);
  if (!progress_) return;
  std::string line = "[" + std::to_string(report_.finished) + "/" + std::to_string(report_.total) + "] " +
                     Printable(outcome.name.empty() ? "(unnamed)" : outcome.name) + ": ";
  if (outcome.saved)
    line += "saved " + outcome.file.string();
  else
    line += "failed: " + outcome.error;
  if (!note.empty()) line += " (" + note + ")";
  progress_(Redact(line));
}

// The callback runs once the response is handled, with nullopt only if the request itself failed.
// A reply that cannot be parsed still delivers text.
void VoiceManager::GenerateNonsenseText(std::function<void(std::optional<std::string>)> callback, int wordCount) {
  http_.Send(ServiceRequest(services_.chatBaseUrl, kChatPath, BuildChatBody(wordCount)),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
               if (!response.Succeeded()) {
                 LogError("GPT Error: " + response.ErrorText());
                 LogError(LoggableBody(response.body));
                 if (callback) callback(std::nullopt);
                 return;
               }
               std::string text = ParseGPTResponse(response.body);
               LogInfo("Generated nonsense: " + Excerpt(text));
               if (callback) callback(std::move(text));
             });
}

void VoiceManager::IEGenerateVoice(std::string text, std::string _name, std::function<void()> actionCompleted,
                                   std::function<void(const ClipOutcome&)> finished) {
  // The voice is fixed before the request is sent, because persona may change before the reply
  // arrives and the clip must land in the folder of the voice that spoke it.
  EVoicePersona voice = persona;
  std::string why;
  // A rejected name sends no request, and `finished` runs before this function returns, so callers
  // must not count on it running later.
  if (!IsSafeClipName(_name, &why)) {
    ClipOutcome outcome{false, _name, {}, "clip name rejected: it " + why};
    LogError("TTS Error: " + outcome.error);
    if (finished) finished(outcome);
    return;
  }
  http_.Send(ServiceRequest(services_.speechBaseUrl, kSpeechPath, BuildSpeechBody(text, voice)),
             [this, voice, name = std::move(_name), actionCompleted = std::move(actionCompleted),
              finished = std::move(finished)](const engine::HttpResponse& response) {
               ClipOutcome outcome;
               // The time in a default name is taken when the reply arrives, not when the request
               // was sent.
               outcome.name = name.empty() ? PersonaName(voice) + "_" + std::to_string(UnixNowFromLocal()) : name;
               if (!response.Succeeded()) {
                 outcome.error = response.ErrorText();
                 LogError("TTS Error: " + outcome.error);
                 LogError(LoggableBody(response.body));
               } else if (!IsAudioReply(response)) {
                 outcome.error = "reply is not mp3 audio (" + std::to_string(response.body.size()) + " bytes, " +
                                 Excerpt(response.Header("Content-Type").value_or("no content type")) + ")";
                 LogError("TTS Error: " + outcome.error);
                 LogError(LoggableBody(response.body));
               } else {
                 outcome.file = ClipFolder(voice) / (outcome.name + ".mp3");
                 if (SaveClip(response.body, outcome.file, outcome.error)) {
                   outcome.saved = true;
                   LogInfo("Saved TTS at: " + outcome.file.string());
                 } else {
                   LogError("TTS Error: " + outcome.error);
                 }
               }
               // `actionCompleted` runs before `finished`, so it sees a report in which this clip
               // is not yet counted.
               if (outcome.saved && actionCompleted) actionCompleted();
               if (finished) finished(outcome);
             });
}

// Writes to a temporary file beside the target and then renames it, so the final name never shows
// a half-written clip and an existing clip stays until the new one is complete. Each failure path
// tries to remove the temporary file and sets `error`.
bool VoiceManager::SaveClip(const std::string& bytes, const std::filesystem::path& file, std::string& error) const {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create folder " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::filesystem::path temp = file;
  // The process id separates programs writing to the same folder and the counter separates calls
  // within one: "alloy_5_1.mp3.part-4321-0", then "-1" for the next call.
  temp += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; the stream has to be tested
    // after this and not before. The same test catches a file that could not be opened.
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      error = "cannot write " + file.string();
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // A separate error code keeps the cleanup from overwriting the rename's error, which the
    // message below still needs.
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    error = "cannot write " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

void VoiceManager::GenerateVoice() {
  BeginRun(1);
  // The + 1 lets the maximum itself be drawn: limits 3 and 6 give Range(3, 7), for 3 to 6 words.
  int wordCount = engine::Random::Range(minWordCount, maxWordCount + 1);
  GenerateNonsenseText(
      [this](std::optional<std::string> text) {
        // A failed sentence does not end the run here: an empty text is voiced, and the note makes
        // ClipDone count the clip as failed whatever the speech service returns.
        bool sentenceOk = text.has_value();
        IEGenerateVoice(text.value_or(""), "", {}, [this, sentenceOk](const ClipOutcome& outcome) {
          ClipDone(outcome, sentenceOk ? "" : "sentence request failed; an empty text was voiced");
          EndRun();
        });
      },
      wordCount);
}

void VoiceManager::GenerateAllVoices() { IEGenerateAllVoices(); }

void VoiceManager::IEGenerateAllVoices() {
  // The 9 is three word counts times three takes and must agree with kWordCounts and the limit on
  // k in NextAllVoicesClip; two voices make 18. With no voices the total is 0 and the run ends at
  // once.
  BeginRun(static_cast<int>(dicVoiceMixer.size()) * 9);
  NextAllVoicesClip(0, 0, 1);
}

// Makes one clip and passes the next position on. The take k runs fastest, then the word count,
// then the voice: (0, 0, 3) is followed by (0, 1, 1), and (0, 2, 3) by (1, 0, 1).
void VoiceManager::NextAllVoicesClip(size_t voiceIndex, size_t countIndex, int k) {
  static constexpr int kWordCounts[] = {5, 8, 11};
  if (voiceIndex >= dicVoiceMixer.size()) {
    LogInfo("All Voice Generated Done");
    EndRun();
    return;
  }
  // IEGenerateVoice reads persona only after the sentence has arrived, so it must not be changed
  // in between. These public fields are not restored: after a full run persona is the last voice
  // and both word limits are 11.
  persona = dicVoiceMixer[voiceIndex].voice;
  int n = kWordCounts[countIndex];
  minWordCount = maxWordCount = n;
  std::string name = PersonaName(persona) + "_" + std::to_string(n) + "_" + std::to_string(k);

  size_t nextVoice = voiceIndex, nextCount = countIndex;
  int nextK = k + 1;
  if (nextK > 3) {
    nextK = 1;
    if (++nextCount >= std::size(kWordCounts)) {
      nextCount = 0;
      ++nextVoice;
    }
  }
  // The next position is captured by value, so the chain keeps no cursor in the manager. `advance`
  // must run exactly once per clip: without it the run stalls, and a second call would start a
  // parallel chain.
  auto advance = [this, nextVoice, nextCount, nextK] { NextAllVoicesClip(nextVoice, nextCount, nextK); };
  GenerateNonsenseText(
      [this, name, advance](std::optional<std::string> text) {
        // Unlike GenerateVoice, a failed sentence skips the speech request; the clip counts as
        // failed and the run goes on.
        if (!text) {
          ClipDone({false, name, {}, "sentence request failed"});
          advance();
          return;
        }
        IEGenerateVoice(std::move(*text), name, {}, [this, advance](const ClipOutcome& outcome) {
          ClipDone(outcome);
          advance();
        });
      },
      n);
}

void VoiceManager::GeneratePhonemes() { IEGeneratePhonemes(); }

void VoiceManager::IEGeneratePhonemes() {
  BeginRun(static_cast<int>(phonemes.size() + consonantStartWords.size() + vowelStartWords.size()));
  NextPhoneme(0);
}

// Treats the three lists as one long sequence. With lists of 3, 2 and 2 entries, index 4 becomes 1
// after the first list and picks the second entry of the second; index 7 passes them all and ends
// the run.
void VoiceManager::NextPhoneme(size_t index) {
  const std::vector<std::string>* lists[] = {&phonemes, &consonantStartWords, &vowelStartWords};
  size_t i = index;
  for (const auto* list : lists) {
    if (i < list->size()) {
      const std::string& entry = (*list)[i];
      // The entry is both the spoken text and the file name, so a word that IsSafeClipName rejects
      // counts as failed. The run moves on after any outcome.
      IEGenerateVoice(entry, entry, {}, [this, index](const ClipOutcome& outcome) {
        ClipDone(outcome);
        NextPhoneme(index + 1);
      });
      return;
    }
    i -= list->size();
  }
  LogInfo("Phonemes Generated Done");
  EndRun();
}

// Plays through the first entry that matches persona. True means that the player was called, not
// that anything was heard.
bool VoiceManager::PlayVoice() {
  for (const auto& entry : dicVoiceMixer) {
    if (entry.voice != persona) continue;
    player_->Play(entry.audioSource, currentClip);
    return true;
  }
  LogError("No audio source for voice " + PersonaName(persona) + ": it cannot be auditioned");
  return false;
}

void VoiceManager::RunUntilIdle() {
  while (Busy()) {
    // A run moves on only from a response callback, so with nothing pending this loop would never
    // end. Clearing the count stops it, and the report keeps finished below total, which
    // RunVoiceCli turns into exit code 1.
    if (http_.Pending() == 0) {
      LogError("Voice run stopped: no request is pending");
      runsActive_ = 0;
      return;
    }
    http_.Poll(std::chrono::milliseconds(50));
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(VoiceManager::ChoiseMessage, content)
JSON_RECORD_DEFINE(VoiceManager::GeneratedChoice, message)
JSON_RECORD_DEFINE(VoiceManager::GenerateTextResponse, choices)
JSON_RECORD_DEFINE(VoiceManager::ChatMessage, role, content)
JSON_RECORD_DEFINE(VoiceManager::ChatRequest, model, messages)
JSON_RECORD_DEFINE(VoiceManager::TTSRequest, model, voice, input, format)
