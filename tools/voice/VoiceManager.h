#pragma once
// Design-time generator of the customers' gibberish voice clips: asks a
// chat-completion service for a nonsense sentence, has a text-to-speech service
// speak it in one of its voices and saves the mp3 under
// "<data folder>/Sfx Generated/<voice>/". Requests go one at a time through an
// engine::HttpClient; the caller polls it (RunUntilIdle does).
//
// The API key is given by the caller (the program reads it from the
// environment); it is sent only as a bearer token and never logged.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Http.h"
#include "engine/JsonFwd.h"
#include "tools/voice/VoiceAudioPlayer.h"

class VoiceManager {
 public:
  // Value names are the speech service's voice names, sent as written.
  enum class EVoicePersona : int {
    alloy = 0,
    echo = 1,
    fable = 2,
    onyx = 3,
    nova = 4,
    shimmer = 5,
    coral = 6,
    verse = 7,
    ballad = 8,
    ash = 9,
    sage = 10,
    marin = 11,
    cedar = 12,
  };

  // Chat-completion reply; other members are ignored.
  struct ChoiseMessage {
    std::optional<std::string> content;
    JSON_RECORD_DECL(ChoiseMessage)
  };
  struct GeneratedChoice {
    std::optional<ChoiseMessage> message;
    JSON_RECORD_DECL(GeneratedChoice)
  };
  struct GenerateTextResponse {
    std::vector<GeneratedChoice> choices;
    JSON_RECORD_DECL(GenerateTextResponse)
  };

  // Chat-completion request.
  struct ChatMessage {
    std::string role;
    std::string content;
    JSON_RECORD_DECL(ChatMessage)
  };
  struct ChatRequest {
    std::string model;
    std::vector<ChatMessage> messages;
    JSON_RECORD_DECL(ChatRequest)
  };

  // Text-to-speech request.
  struct TTSRequest {
    std::string model;
    std::string voice;
    std::string input;
    std::string format;
    JSON_RECORD_DECL(TTSRequest)
  };

  // One voice to generate, with the audio source that auditions it.
  struct VoiceMixerEntry {
    EVoicePersona voice = EVoicePersona::alloy;
    std::string audioSource;
  };

  // Base addresses of the two services ("https://host[:port][/prefix]"; plain
  // http only on loopback). The request paths are appended to them.
  struct Services {
    std::string chatBaseUrl;
    std::string speechBaseUrl;
  };

  // How one clip ended.
  struct ClipOutcome {
    bool saved = false;
    std::string name;
    std::filesystem::path file;
    std::string error;
  };

  // Clips of the current run.
  struct RunReport {
    int total = 0;
    int finished = 0;
    int saved = 0;
    int failed = 0;
  };

  VoiceManager(engine::HttpClient& http, std::filesystem::path dataFolder, Services services,
               IVoiceAudioPlayer* player = nullptr);

  std::string apiKey;
  const std::string modelTTS = "gpt-4o-mini-tts";
  std::vector<VoiceMixerEntry> dicVoiceMixer;  // in generation order, each voice once
  EVoicePersona persona = EVoicePersona::alloy;
  int minWordCount = 3;
  int maxWordCount = 6;
  const std::vector<std::string>& phonemes;
  const std::vector<std::string>& consonantStartWords;
  const std::vector<std::string>& vowelStartWords;
  std::string currentClip;  // path of the clip PlayVoice auditions

  // Commands.
  void GenerateVoice();
  void GenerateAllVoices();
  void GeneratePhonemes();
  bool PlayVoice();

  // Asks for a sentence of `wordCount` words; `callback` gets the text, or
  // nothing when the request failed.
  void GenerateNonsenseText(std::function<void(std::optional<std::string>)> callback, int wordCount);
  // Speaks `text` in the current voice and saves it as "<_name>.mp3" (an empty
  // name becomes "<voice>_<unix seconds>"). `actionCompleted` runs only when the
  // clip was saved; `finished` runs in every case, saved or not.
  void IEGenerateVoice(std::string text, std::string _name, std::function<void()> actionCompleted,
                       std::function<void(const ClipOutcome&)> finished = {});
  void IEGenerateAllVoices();
  void IEGeneratePhonemes();
  // The first choice's content; "???" when the reply cannot be read or has none.
  static std::string ParseGPTResponse(const std::string& json);

  // Polls the HTTP client until no command is running.
  void RunUntilIdle();
  bool Busy() const { return runsActive_ > 0; }
  const RunReport& Report() const { return report_; }
  // Receives one line per finished clip ("[3/9] alloy_5_3: saved ...").
  void SetProgress(std::function<void(const std::string&)> progress) { progress_ = std::move(progress); }

  static std::string PersonaName(EVoicePersona p);
  static std::string ChatPrompt(int wordCount);
  static std::string BuildChatBody(int wordCount);
  std::string BuildSpeechBody(const std::string& text, EVoicePersona voice) const;
  // Rejects names holding a path separator, ".." or a NUL.
  static bool IsSafeClipName(std::string_view name, std::string* why = nullptr);
  // An mp3 starts with an ID3 tag or an MPEG frame sync.
  static bool LooksLikeMp3(std::string_view bytes);
  // An mp3 body whose content type, when given, is audio.
  static bool IsAudioReply(const engine::HttpResponse& response);
  // The text, or its start and its size when it is long.
  static std::string Excerpt(const std::string& text);
  std::filesystem::path ClipFolder(EVoicePersona voice) const;

 private:
  void BeginRun(int clips);
  void EndRun();
  void ClipDone(const ClipOutcome& outcome, const std::string& note = {});
  void NextAllVoicesClip(size_t voiceIndex, size_t countIndex, int k);
  void NextPhoneme(size_t index);
  bool SaveClip(const std::string& bytes, const std::filesystem::path& file, std::string& error) const;
  engine::HttpRequest ServiceRequest(const std::string& base, const char* path, std::string body) const;
  std::string Redact(std::string text) const;
  std::string LoggableBody(const std::string& body) const;
  void LogInfo(const std::string& text) const;
  void LogError(const std::string& text) const;

  engine::HttpClient& http_;
  std::filesystem::path dataFolder_;
  Services services_;
  IVoiceAudioPlayer* player_;
  PrintingVoiceAudioPlayer defaultPlayer_;
  int runsActive_ = 0;
  RunReport report_;
  std::function<void(const std::string&)> progress_;
};
