#include "tools/voice/VoiceManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "tests/support/engine/LocalHttpServer.h"
#include "tools/voice/VoiceCli.h"
#include "tools/voice/VoiceStandIn.h"
#include "tools/voice/VoiceSdlPlayer.h"
#include "tools/voice/VoiceWordLists.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LocalHttpServer;
using testsupport::ServerReply;
using testsupport::ServerRequest;
using Persona = VoiceManager::EVoicePersona;

constexpr const char* kKey = "test-key-123";
constexpr const char* kChatPath = "/v1/chat/completions";
constexpr const char* kSpeechPath = "/v1/audio/speech";

// Binary mode keeps the bytes as they are, since the result is compared with generated audio. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string SpeechInput(const ServerRequest& r) { return engine::Json::parse(r.body)["input"].get<std::string>(); }
std::string SpeechVoice(const ServerRequest& r) { return engine::Json::parse(r.body)["voice"].get<std::string>(); }

// A folder that does not exist gives an empty set, so a test can assert that nothing was written
// without caring whether the folder was made.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  if (!fs::exists(dir)) return names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Keeps each source and clip pair in call order instead of making sound, so tests can check which
// source was chosen and that a refused play never got here.
class RecordingPlayer : public IVoiceAudioPlayer {
 public:
  void Play(const std::string& audioSource, const std::string& clip) override { played.push_back({audioSource, clip}); }
  std::vector<std::pair<std::string, std::string>> played;
};

// A voice tool wired to a local stand-in of both services.
class VoiceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id separates test programs running at the same time, and the counter separates
    // tests within one process. The folder is only cleared here, not created, so a test can tell
    // whether the code under test made it.
    out = fs::temp_directory_path() / ("voice-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(out);
    chatReply = [this](const ServerRequest& r) {
      return ServerReply::Json(voice::StandInChatReply(voice::StandInRequestedWords(r.body), chatCount));
    };
    speechReply = [](const ServerRequest& r) {
      return ServerReply::Bytes(voice::StandInAudio(SpeechInput(r)), "audio/mpeg");
    };
    // The handler looks up chatReply when a request arrives, so a test may replace it after SetUp.
    // The count goes up after the reply is built, so a reply sees the zero-based number of its own
    // request: 0 for the first one.
    server.On("POST", kChatPath, [this](const ServerRequest& r) {
      auto reply = chatReply(r);
      ++chatCount;
      return reply;
    });
    server.On("POST", kSpeechPath, [this](const ServerRequest& r) {
      auto reply = speechReply(r);
      ++speechCount;
      return reply;
    });
    // Both services share one server and are told apart by path alone. That also puts chat and
    // speech requests into a single list, which lets tests check their order across the two
    // services.
    manager = std::make_unique<VoiceManager>(http, out, VoiceManager::Services{server.BaseUrl(), server.BaseUrl()},
                                             &player);
    manager->apiKey = kKey;
    manager->SetProgress([this](const std::string& line) { progress.push_back(line); });
    // The time is given in microseconds and stands still until a test advances it. Single clips
    // are named after the second, so this start value is what makes names such as
    // alloy_1700000000.mp3 predictable.
    clock = std::make_shared<engine::ManualWallClock>(1700000000LL * 1000000, 3600);
    engine::Clock::Set(clock);
  }
  void TearDown() override {
    fs::remove_all(out);
  }

  // For work started by the Generate methods that report through the manager. Tests that call
  // IEGenerateVoice or GenerateNonsenseText directly poll the client until their own callback has
  // fired.
  void Run() { manager->RunUntilIdle(); }
  fs::path Folder(const char* voice) const { return out / "Sfx Generated" / voice; }
  std::vector<ServerRequest> Requests() const { return server.Requests(); }

  engine::LogCapture log;
  LocalHttpServer server;
  engine::HttpClient http{{.connectTimeoutMs = 2000, .totalTimeoutMs = 5000}};
  RecordingPlayer player;
  fs::path out;
  // Declared after the player, whose address it is given, so it is destroyed first and never
  // outlives it.
  std::unique_ptr<VoiceManager> manager;
  std::shared_ptr<engine::ManualWallClock> clock;
  std::vector<std::string> progress;
  LocalHttpServer::Handler chatReply, speechReply;
  int chatCount = 0, speechCount = 0;
};

TEST_F(VoiceManagerTest, ChatRequestHasExactHeadersAndBody) {
  std::optional<std::string> got;
  bool called = false;
  manager->GenerateNonsenseText(
      [&](std::optional<std::string> text) {
        called = true;
        got = text;
      },
      5);
  while (!called) http.Poll(std::chrono::milliseconds(20));
  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].path, kChatPath);
  EXPECT_EQ(reqs[0].Header("Content-Type").value_or(""), "application/json");
  EXPECT_EQ(reqs[0].Header("Authorization").value_or(""), std::string("Bearer ") + kKey);
  // Guards against the key header being added twice, which the lookup by name above would not
  // show.
  EXPECT_EQ(reqs[0].HeaderCount("Authorization"), 1u);
  EXPECT_EQ(reqs[0].body,
            R"({"model":"gpt-4o-mini","messages":[{"role":"user","content":"Generate one continuous gibberish )"
            R"(sentence of 5 words. The sentence should sound coherent in rhythm and flow. Do not translate. )"
            R"(Only output the gibberish text."}]})");
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, VoiceManager::ParseGPTResponse(voice::StandInChatReply(5, 0)));
  EXPECT_TRUE(log.Contains("Generated nonsense: " + *got));
}

TEST_F(VoiceManagerTest, SpeechRequestKeepsFieldOrderAndEscapesText) {
  struct Case {
    std::string text;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"plain words", R"("plain words")"},
      {"say \"blorf\" now", R"("say \"blorf\" now")"},
      {"back\\slash", R"("back\\slash")"},
      {"two\nlines", R"("two\nlines")"},
      {"tab\there", R"("tab\there")"},
      {"θ ʃ iː", "\"θ ʃ iː\""},
  };
  manager->persona = Persona::nova;
  for (size_t i = 0; i < cases.size(); ++i) {
    bool done = false;
    // The callback writes to a local of this loop pass, so the polling below must finish before
    // the pass ends. It also makes the requests arrive in the order of the cases.
    manager->IEGenerateVoice(cases[i].text, "clip" + std::to_string(i), {},
                             [&](const VoiceManager::ClipOutcome&) { done = true; });
    while (!done) http.Poll(std::chrono::milliseconds(20));
  }
  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(reqs[i].path, kSpeechPath);
    EXPECT_EQ(reqs[i].Header("Content-Type").value_or(""), "application/json");
    EXPECT_EQ(reqs[i].Header("Authorization").value_or(""), std::string("Bearer ") + kKey);
    EXPECT_EQ(reqs[i].body, R"({"model":"gpt-4o-mini-tts","voice":"nova","input":)" + cases[i].json +
                                R"(,"format":"mp3"})");
    // Parsing the body back proves that the escaping loses nothing, which the text comparison
    // alone would only show for the form expected here.
    EXPECT_EQ(SpeechInput(reqs[i]), cases[i].text);
    EXPECT_EQ(ReadFile(Folder("nova") / ("clip" + std::to_string(i) + ".mp3")), voice::StandInAudio(cases[i].text));
  }
}

TEST(VoiceManagerParse, ParseGPTResponseReadsTheFirstChoiceOrGivesQuestionMarks) {
  struct Case {
    const char* json;
    const char* text;
  };
  // An empty content string is a valid answer and stays empty. The question marks are for replies
  // with no usable text: no choices, a wrong type at any level, null, or something that is not
  // JSON. With several choices the first one wins.
  const Case cases[] = {
      {R"({"choices":[{"message":{"role":"assistant","content":"Blorfa snee."}}]})", "Blorfa snee."},
      {R"({"id":"x","choices":[{"index":0,"message":{"content":"one"}},{"message":{"content":"two"}}],"usage":{}})",
       "one"},
      {R"({"choices":[{"message":{"content":""}}]})", ""},
      {R"({"choices":[]})", "???"},
      {R"({})", "???"},
      {R"({"choices":null})", "???"},
      {R"({"choices":[{}]})", "???"},
      {R"({"choices":[{"message":{"content":null}}]})", "???"},
      {R"({"choices":[{"message":{"content":7}}]})", "???"},
      {R"({"choices":"nope"})", "???"},
      {R"([1,2])", "???"},
      {"not json at all", "???"},
      {"", "???"},
  };
  for (const auto& c : cases) EXPECT_EQ(VoiceManager::ParseGPTResponse(c.json), c.text) << c.json;
}

// A successful reply without choices is not a failure. The placeholder text is sent on to be
// voiced, and the clip counts as saved.
TEST_F(VoiceManagerTest, EmptyChoicesAreVoicedAsQuestionMarks) {
  chatReply = [](const ServerRequest&) { return ServerReply::Json(R"({"choices":[]})"); };
  manager->GenerateVoice();
  Run();
  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(SpeechInput(reqs[1]), "???");
  EXPECT_EQ(ReadFile(Folder("alloy") / "alloy_1700000000.mp3"), voice::StandInAudio("???"));
  EXPECT_EQ(manager->Report().saved, 1);
  EXPECT_EQ(manager->Report().failed, 0);
}

TEST_F(VoiceManagerTest, SingleClipAsksForAWordCountInTheRange) {
  std::set<int> seen;
  // The word count comes from the shared random generator, so each seed gives a repeatable pick.
  // The 24 seeds together must hit 3, 4, 5 and 6, which shows that both ends of the range can be
  // drawn.
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    engine::Random::InitState(seed);
    // Without this the list would grow by two with each pass, and index 0 would keep pointing at
    // the first seed's request.
    server.ClearRequests();
    manager->GenerateVoice();
    Run();
    auto reqs = Requests();
    ASSERT_EQ(reqs.size(), 2u);
    int n = voice::StandInRequestedWords(reqs[0].body);
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 6);
    seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

// The name holds only the voice and the whole second, so a second clip within that second
// overwrites the first without an error. Requests run chat, speech, chat, speech, which makes
// index 3 the text of the surviving file.
TEST_F(VoiceManagerTest, TwoClipsInOneSecondShareANameAndTheSecondReplacesTheFirst) {
  manager->persona = Persona::ash;
  manager->GenerateVoice();
  Run();
  manager->GenerateVoice();
  Run();
  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), 4u);
  EXPECT_EQ(FilesIn(Folder("ash")), (std::set<std::string>{"ash_1700000000.mp3"}));
  EXPECT_EQ(ReadFile(Folder("ash") / "ash_1700000000.mp3"), voice::StandInAudio(SpeechInput(reqs[3])));
  clock->AdvanceSeconds(1);
  manager->GenerateVoice();
  Run();
  EXPECT_EQ(FilesIn(Folder("ash")), (std::set<std::string>{"ash_1700000000.mp3", "ash_1700000001.mp3"}));
}

TEST_F(VoiceManagerTest, AllVoicesForTwoPersonasWritesNineClipsEachInStrictAlternation) {
  // Voices are handled in the order listed here: echo's nine clips are finished before alloy's
  // begin. The expected voice in the loop below relies on that.
  manager->dicVoiceMixer = {{Persona::echo, "echo source"}, {Persona::alloy, "alloy source"}};
  manager->GenerateAllVoices();
  Run();

  std::set<std::string> expectEcho, expectAlloy;
  for (int n : {5, 8, 11})
    for (int k = 1; k <= 3; ++k) {
      expectEcho.insert("echo_" + std::to_string(n) + "_" + std::to_string(k) + ".mp3");
      expectAlloy.insert("alloy_" + std::to_string(n) + "_" + std::to_string(k) + ".mp3");
    }
  EXPECT_EQ(FilesIn(Folder("echo")), expectEcho);
  EXPECT_EQ(FilesIn(Folder("alloy")), expectAlloy);

  auto reqs = Requests();
  // Two voices, three word counts and three takes make 18 clips, each with one chat and one speech
  // request.
  ASSERT_EQ(reqs.size(), 36u);
  const int counts[] = {5, 5, 5, 8, 8, 8, 11, 11, 11};
  // Clip i has its chat request at 2i and its speech request at 2i + 1, so a sentence is voiced
  // before the next one is asked for. Sending requests in parallel would break this pairing.
  for (size_t clip = 0; clip < 18; ++clip) {
    const auto& chat = reqs[2 * clip];
    const auto& speech = reqs[2 * clip + 1];
    ASSERT_EQ(chat.path, kChatPath) << clip;
    ASSERT_EQ(speech.path, kSpeechPath) << clip;
    EXPECT_EQ(voice::StandInRequestedWords(chat.body), counts[clip % 9]) << clip;
    EXPECT_EQ(SpeechVoice(speech), clip < 9 ? "echo" : "alloy");
    std::string sentence = voice::StandInChatReply(counts[clip % 9], static_cast<unsigned>(clip));
    EXPECT_EQ(SpeechInput(speech), VoiceManager::ParseGPTResponse(sentence));
  }
  // echo_8_2 is the fifth clip, index 4, so its speech request is at 2 * 4 + 1 = 9.
  EXPECT_EQ(ReadFile(Folder("echo") / "echo_8_2.mp3"), voice::StandInAudio(SpeechInput(reqs[9])));

  // The full run works by changing the manager's own settings and does not put them back.
  // Afterwards the voice is the last one listed, and both word limits hold the last count, 11.
  EXPECT_EQ(manager->persona, Persona::alloy);
  EXPECT_EQ(manager->minWordCount, 11);
  EXPECT_EQ(manager->maxWordCount, 11);
  EXPECT_TRUE(log.Contains("All Voice Generated Done"));
  EXPECT_EQ(manager->Report().saved, 18);
  EXPECT_EQ(manager->Report().failed, 0);
  ASSERT_EQ(progress.size(), 18u);
  EXPECT_EQ(progress[0].rfind("[1/18] echo_5_1: saved ", 0), 0u) << progress[0];
  EXPECT_EQ(progress[17].rfind("[18/18] alloy_11_3: saved ", 0), 0u) << progress[17];
}

// Entries are voiced as they stand, so no chat request is sent. They go out list by list:
// phonemes, then words that start with a consonant, then words that start with a vowel.
TEST_F(VoiceManagerTest, PhonemeRunVoicesEveryEntryUnderItsOwnName) {
  manager->persona = Persona::sage;
  manager->GeneratePhonemes();
  Run();
  std::vector<std::string> entries;
  for (const auto* list : {&voice::Phonemes(), &voice::ConsonantStartWords(), &voice::VowelStartWords()})
    entries.insert(entries.end(), list->begin(), list->end());
  ASSERT_EQ(entries.size(), 244u);

  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), 244u);
  std::set<std::string> distinct;
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(reqs[i].path, kSpeechPath);
    EXPECT_EQ(SpeechInput(reqs[i]), entries[i]);
    EXPECT_EQ(SpeechVoice(reqs[i]), "sage");
    distinct.insert(entries[i] + ".mp3");
  }
  EXPECT_LT(distinct.size(), 244u);  // the word lists repeat some words
  // A repeated word is requested again and overwrites its own file. The report therefore counts
  // 244 saved clips while the folder holds fewer files.
  EXPECT_EQ(FilesIn(Folder("sage")), distinct);
  for (const char* name : {"θ", "ð", "ʃ", "tʃ", "iː", "ʊə", "blorfa", "trindle", "orda"})
    EXPECT_EQ(ReadFile(Folder("sage") / (std::string(name) + ".mp3")), voice::StandInAudio(name)) << name;
  EXPECT_TRUE(log.Contains("Phonemes Generated Done"));
  EXPECT_EQ(manager->Report().saved, 244);
  EXPECT_EQ(progress.size(), 244u);
}

TEST_F(VoiceManagerTest, FailingSpeechRequestLeavesNoFileAndTheRunGoesOn) {
  speechReply = [this](const ServerRequest& r) {
    // The count is still 1 while the second speech request is answered, so the clip that fails is
    // coral_5_2.
    if (speechCount == 1) return ServerReply::Json(R"({"error":{"message":"overloaded"}})", 500);
    return ServerReply::Bytes(voice::StandInAudio(SpeechInput(r)), "audio/mpeg");
  };
  manager->dicVoiceMixer = {{Persona::coral, "coral"}};
  manager->GenerateAllVoices();
  Run();
  // Nine sentences and nine speech requests: the failed one is not tried again, and the clips
  // after it still run.
  EXPECT_EQ(Requests().size(), 18u);
  auto files = FilesIn(Folder("coral"));
  EXPECT_EQ(files.size(), 8u);
  EXPECT_EQ(files.count("coral_5_2.mp3"), 0u);
  EXPECT_EQ(manager->Report().failed, 1);
  EXPECT_EQ(manager->Report().saved, 8);
  EXPECT_TRUE(log.Contains("TTS Error: HTTP 500"));
  EXPECT_TRUE(log.Contains("overloaded"));
  EXPECT_TRUE(log.Contains("All Voice Generated Done"));
  ASSERT_EQ(progress.size(), 9u);
  EXPECT_EQ(progress[1], "[2/9] coral_5_2: failed: HTTP 500");
}

TEST_F(VoiceManagerTest, SpeechFailureModesWriteNothing) {
  struct Case {
    const char* what;
    LocalHttpServer::Handler reply;
    const char* logged;
  };
  // Each row gives a reply and a piece of the log it must cause. A success status is not enough:
  // the body must also pass as mp3, so JSON, an empty body and a page that merely begins with ID3
  // are refused.
  std::vector<Case> cases = {
      {"server error", [](const ServerRequest&) { return ServerReply::Json(R"({"error":"x"})", 503); }, "HTTP 503"},
      {"json instead of audio", [](const ServerRequest&) { return ServerReply::Json(R"({"ok":true})"); },
       "not mp3 audio"},
      {"empty body", [](const ServerRequest&) { return ServerReply::Bytes("", "audio/mpeg"); }, "not mp3 audio"},
      {"page that starts like a tag",
       [](const ServerRequest&) { return ServerReply::Bytes("ID3 <html>not audio</html>", "text/html"); },
       "not mp3 audio"},
      {"timeout",
       [](const ServerRequest&) {
         auto r = ServerReply::Bytes(voice::StandInAudio("late"), "audio/mpeg");
         r.delayMs = 2000;
         return r;
       },
       "timed out"},
  };
  // The total limit of 300 ms is far below the 2000 ms delay of the last case, so that reply,
  // though valid audio, comes too late.
  http.SetSettings({.connectTimeoutMs = 2000, .totalTimeoutMs = 300});
  for (const auto& c : cases) {
    speechReply = c.reply;
    // Clearing the log keeps the count of two errors tied to the current case rather than adding
    // up over the table.
    log.Clear();
    bool done = false, completed = false;
    VoiceManager::ClipOutcome outcome;
    manager->IEGenerateVoice("hello", "clip", [&] { completed = true; }, [&](const VoiceManager::ClipOutcome& o) {
      outcome = o;
      done = true;
    });
    while (!done) http.Poll(std::chrono::milliseconds(20));
    EXPECT_FALSE(outcome.saved) << c.what;
    // The completion action belongs to success only, while the outcome callback also runs on
    // failure. Code that has to know when a clip has ended must use the outcome callback.
    EXPECT_FALSE(completed) << c.what;
    EXPECT_TRUE(FilesIn(Folder("alloy")).empty()) << c.what;
    EXPECT_TRUE(log.Contains("TTS Error: ")) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what << "\n" << log.All();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << c.what;
  }
}

TEST_F(VoiceManagerTest, ALongReplyIsNeverLoggedWhole) {
  const std::string page = "<html>" + std::string(20000, 'e') + "</html>";
  speechReply = [page](const ServerRequest&) { return ServerReply::Bytes(page, "text/html", 502); };
  bool done = false;
  manager->IEGenerateVoice("hello", "clip", {}, [&](const VoiceManager::ClipOutcome&) { done = true; });
  while (!done) http.Poll(std::chrono::milliseconds(20));
  // The page is 6 + 20000 + 7 = 20013 bytes. The log states the full size but carries only a
  // shortened piece of the body.
  EXPECT_TRUE(log.Contains("(20013 bytes)")) << log.All();
  EXPECT_FALSE(log.Contains(std::string(1000, 'e')));
  EXPECT_LT(log.All().size(), 2000u);
}

TEST_F(VoiceManagerTest, UnreachableServiceFailsEveryClipAndTheRunEnds) {
  std::string dead = "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort());
  VoiceManager offline(http, out, {dead, dead}, &player);
  offline.apiKey = kKey;
  offline.dicVoiceMixer = {{Persona::onyx, "onyx"}};
  offline.GenerateAllVoices();
  offline.RunUntilIdle();
  EXPECT_EQ(offline.Report().failed, 9);
  // Failed clips count as finished too, so a run with no working service still reaches its end: 3
  // word counts times 3 takes, all failed. The voice folder is not created, since nothing was
  // saved.
  EXPECT_EQ(offline.Report().finished, 9);
  EXPECT_FALSE(fs::exists(Folder("onyx")));
  EXPECT_TRUE(log.Contains("GPT Error: "));
}

TEST_F(VoiceManagerTest, FailedSentenceSkipsThatClipInTheFullRun) {
  chatReply = [this](const ServerRequest& r) {
    // Only the first chat request is refused, because the count is still 0 at that point.
    if (chatCount == 0) return ServerReply::Json(R"({"error":"busy"})", 429);
    return ServerReply::Json(voice::StandInChatReply(voice::StandInRequestedWords(r.body), chatCount));
  };
  manager->dicVoiceMixer = {{Persona::verse, "verse"}};
  manager->GenerateAllVoices();
  Run();
  auto reqs = Requests();
  // Nine chat requests but only eight speech requests, as the clip without a sentence is never
  // voiced. The second request is therefore the chat for the next clip.
  ASSERT_EQ(reqs.size(), 17u);
  EXPECT_EQ(reqs[0].path, kChatPath);
  EXPECT_EQ(reqs[1].path, kChatPath);
  EXPECT_EQ(FilesIn(Folder("verse")).count("verse_5_1.mp3"), 0u);
  EXPECT_EQ(FilesIn(Folder("verse")).size(), 8u);
  EXPECT_EQ(manager->Report().failed, 1);
  EXPECT_TRUE(log.Contains("GPT Error: HTTP 429"));
  EXPECT_TRUE(log.Contains("busy"));
}

// Unlike the full run, the single clip goes on to the speech service after a failed sentence, with
// an empty text and not the question marks used for a reply without choices. The clip still counts
// as failed.
TEST_F(VoiceManagerTest, FailedSentenceInTheSingleClipVoicesAnEmptyTextAndCountsAsFailed) {
  chatReply = [](const ServerRequest&) { return ServerReply::Json(R"({"error":"down"})", 500); };
  manager->GenerateVoice();
  Run();
  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(SpeechInput(reqs[1]), "");
  EXPECT_TRUE(log.Contains("GPT Error: HTTP 500"));
  EXPECT_EQ(manager->Report().failed, 1);
}

TEST_F(VoiceManagerTest, TheKeyAppearsInNoLogOrProgressLine) {
  // Services that echo the key in their error text, as some do.
  chatReply = [](const ServerRequest& r) {
    return ServerReply::Json(R"({"error":"Incorrect API key provided: )" + r.Header("Authorization").value_or("") +
                                 R"("})",
                             401);
  };
  speechReply = [](const ServerRequest& r) {
    return ServerReply::Json(R"({"error":"bad key )" + r.Header("Authorization").value_or("") + R"("})", 401);
  };
  manager->dicVoiceMixer = {{Persona::fable, "fable"}};
  // Both runs are needed to cover both services. In the full run the refused sentence skips the
  // speech request, so only the single clip, which goes on with an empty text, brings out the
  // speech service's echoed key.
  manager->GenerateVoice();
  Run();
  manager->GenerateAllVoices();
  Run();
  // The service's message must still reach the log, so dropping the whole error text would not be
  // an acceptable way to hide the key.
  EXPECT_TRUE(log.Contains("Incorrect API key provided"));
  EXPECT_EQ(log.All().find(kKey), std::string::npos) << log.All();
  for (const auto& line : progress) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST_F(VoiceManagerTest, UnsafeClipNamesAreRejectedBeforeAnyRequestOrPath) {
  // The name with a zero byte is built with its length, because the plain constructor would stop
  // at the zero and pass just "a". Two dots are refused anywhere in a name, as "x..y" shows.
  const std::string names[] = {"../evil", "a/b", "a\\b", std::string("a\0b", 3), "..", "x..y", "/abs"};
  for (const auto& name : names) {
    bool done = false;
    VoiceManager::ClipOutcome outcome;
    manager->IEGenerateVoice("text", name, {}, [&](const VoiceManager::ClipOutcome& o) {
      outcome = o;
      done = true;
    });
    // There is no polling before this check: the refusal must call back before IEGenerateVoice
    // returns.
    EXPECT_TRUE(done);
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.error.find("clip name rejected"), std::string::npos) << outcome.error;
  }
  // Gives a request that was queued by mistake the chance to go out before the server's count is
  // checked.
  http.Poll();
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), std::size(names));
}

TEST(VoiceManagerNames, SafeNamesAndMp3Signatures) {
  // Spaces, phonetic symbols, single dots and even an empty name pass. The check refuses path
  // separators, zero bytes and double dots, not unusual names.
  for (const char* ok : {"alloy_5_1", "θ", "iː", "blorfa", ".", "a.b", "a b", ""})
    EXPECT_TRUE(VoiceManager::IsSafeClipName(ok)) << ok;
  EXPECT_TRUE(VoiceManager::LooksLikeMp3("ID3\x04"));
  // An mp3 frame starts with eleven set bits: a byte FF and then one whose top three bits are set.
  // FB and F3 qualify, 10 does not. A file may instead begin with an ID3 tag.
  EXPECT_TRUE(VoiceManager::LooksLikeMp3("\xFF\xFB\x90"));
  EXPECT_TRUE(VoiceManager::LooksLikeMp3("\xFF\xF3"));
  EXPECT_FALSE(VoiceManager::LooksLikeMp3(""));
  EXPECT_FALSE(VoiceManager::LooksLikeMp3("{\"error\":1}"));
  EXPECT_FALSE(VoiceManager::LooksLikeMp3("\xFF\x10"));
  EXPECT_FALSE(VoiceManager::LooksLikeMp3("RIFF...."));
}

TEST_F(VoiceManagerTest, AnExistingClipIsReplacedAndNoTemporaryFileRemains) {
  fs::create_directories(Folder("alloy"));
  {
    // The inner block closes the stream, so the old bytes are on disk before the new clip is saved
    // over them.
    std::ofstream old(Folder("alloy") / "word.mp3", std::ios::binary);
    old << "old bytes";
  }
  bool done = false;
  manager->IEGenerateVoice("word", "word", {}, [&](const VoiceManager::ClipOutcome&) { done = true; });
  while (!done) http.Poll(std::chrono::milliseconds(20));
  EXPECT_EQ(ReadFile(Folder("alloy") / "word.mp3"), voice::StandInAudio("word"));
  // The folder must hold the final name alone, so whatever the save uses on the way has to be gone
  // once the outcome is reported.
  EXPECT_EQ(FilesIn(Folder("alloy")), (std::set<std::string>{"word.mp3"}));
  EXPECT_TRUE(log.Contains("Saved TTS at: " + (Folder("alloy") / "word.mp3").string()));
}

TEST_F(VoiceManagerTest, ActionCompletedRunsOnlyForASavedClip) {
  int completed = 0;
  bool done = false;
  manager->IEGenerateVoice("one", "one", [&] { ++completed; }, [&](const VoiceManager::ClipOutcome&) { done = true; });
  while (!done) http.Poll(std::chrono::milliseconds(20));
  EXPECT_EQ(completed, 1);
}

TEST_F(VoiceManagerTest, PlayVoiceUsesTheCurrentVoicesSource) {
  // The voice selects the source by lookup in this table. A voice without an entry, such as cedar
  // below, makes PlayVoice return false and log the voice, and the player is not called.
  manager->dicVoiceMixer = {{Persona::echo, "echo mixer"}, {Persona::marin, "marin mixer"}};
  manager->persona = Persona::marin;
  manager->currentClip = "clips/x.mp3";
  EXPECT_TRUE(manager->PlayVoice());
  ASSERT_EQ(player.played.size(), 1u);
  EXPECT_EQ(player.played[0], (std::pair<std::string, std::string>{"marin mixer", "clips/x.mp3"}));
  manager->persona = Persona::cedar;
  EXPECT_FALSE(manager->PlayVoice());
  EXPECT_EQ(player.played.size(), 1u);
  EXPECT_TRUE(log.Contains("No audio source for voice cedar"));
}

// The command line, run against the same stand-in.
class VoiceCliTest : public VoiceManagerTest {
 protected:
  // Runs the command line with a made-up environment, so the real one is never read. Passing no
  // key acts as an unset variable, and an empty string as one that is set but blank. Both streams
  // are emptied first, so a test sees the output of its latest call only.
  int Cli(std::vector<std::string> args, std::optional<std::string> key = std::string(kKey)) {
    stdoutText.str("");
    stderrText.str("");
    voice::CliEnvironment env{[key](const std::string& name) -> std::optional<std::string> {
                                if (name == voice::kDefaultKeyVariable || name == "OTHER_KEY") return key;
                                return std::nullopt;
                              },
                              stdoutText, stderrText, &player};
    return voice::RunVoiceCli(args, env);
  }
  std::ostringstream stdoutText, stderrText;
};

TEST_F(VoiceCliTest, AllVoicesRunPrintsProgressAndSucceeds) {
  int code = Cli({"all", "--out", out.string(), "--voices", "shimmer", "--chat-url", server.BaseUrl(),
                  "--speech-url", server.BaseUrl() + "/"});
  EXPECT_EQ(code, 0) << stderrText.str();
  EXPECT_EQ(FilesIn(Folder("shimmer")).size(), 9u);
  std::string text = stdoutText.str();
  EXPECT_NE(text.find("[1/9] shimmer_5_1: saved "), std::string::npos) << text;
  EXPECT_NE(text.find("[9/9] shimmer_11_3: saved "), std::string::npos) << text;
  EXPECT_NE(text.find("Done: 9 saved, 0 failed of 9 clips."), std::string::npos) << text;
  EXPECT_EQ(text.find(kKey), std::string::npos);
  EXPECT_EQ(log.All().find(kKey), std::string::npos);
}

TEST_F(VoiceCliTest, AFailedClipMakesTheExitCodeNonZero) {
  speechReply = [](const ServerRequest&) { return ServerReply::Json("{}", 500); };
  // The phoneme run makes 244 requests and each one fails, yet the run goes to its end. The
  // summary is printed even with the quiet option, and the exit code is 1.
  int code = Cli({"phonemes", "--out", out.string(), "--voice", "echo", "--chat-url", server.BaseUrl(),
                  "--speech-url", server.BaseUrl(), "--quiet"});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(speechCount, 244);
  EXPECT_NE(stdoutText.str().find("Done: 0 saved, 244 failed of 244 clips."), std::string::npos);
  EXPECT_FALSE(fs::exists(Folder("echo")));
}

TEST_F(VoiceCliTest, KeyComesFromTheNamedEnvironmentVariable) {
  // An unset key and a blank one are both refused as bad usage, before any request is sent. The
  // message names the variable to set.
  EXPECT_EQ(Cli({"voice", "--out", out.string(), "--chat-url", server.BaseUrl(), "--speech-url", server.BaseUrl()},
                std::nullopt),
            2);
  EXPECT_NE(stderrText.str().find("set the API key in the environment variable VOICE_API_KEY"), std::string::npos);
  EXPECT_EQ(Cli({"voice", "--out", out.string(), "--chat-url", server.BaseUrl(), "--speech-url", server.BaseUrl()},
                std::string("")),
            2);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Cli({"voice", "--out", out.string(), "--seed", "3", "--key-env", "OTHER_KEY", "--chat-url",
                 server.BaseUrl(), "--speech-url", server.BaseUrl()}),
            0)
      << stderrText.str();
  auto reqs = Requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[1].Header("Authorization").value_or(""), std::string("Bearer ") + kKey);
}

TEST_F(VoiceCliTest, BadUsageAndRefusedAddressesExitWithTwo) {
  // Each row runs with a valid key, so the exit code comes from the arguments: no command or an
  // unknown one, a required option or value left out, an unknown or repeated voice, a minimum
  // above the maximum, or a bad number. Plain http to another host is refused as well, while the
  // local server's address is accepted in the tests above.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"sing"},
      {"all"},
      {"voice", "--out", "x", "--voice", "bob"},
      {"all", "--out", "x", "--voices", "alloy,alloy"},
      {"voice", "--out", "x", "--min", "7", "--max", "3"},
      {"voice", "--out", "x", "--min", "zero"},
      {"voice", "--out", "x", "--timeout", "-1"},
      {"voice", "--out", "x", "--chat-url", "http://example.com"},
      {"voice", "--out", "x", "--speech-url", "http://10.0.0.2:8080"},
      {"play", "--voice", "alloy"},
      {"voice", "--out"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(Cli(args), 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_NE(stderrText.str().find("voice-manager: "), std::string::npos);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(VoiceCliTest, PlayAuditionsTheClipWithoutAKey) {
  EXPECT_EQ(Cli({"play", "--voice", "nova", "--clip", "a.mp3"}, std::nullopt), 0);
  ASSERT_EQ(player.played.size(), 1u);
  // With no voice list given, the source carries the name of the voice itself.
  EXPECT_EQ(player.played[0].first, "nova");
  EXPECT_EQ(player.played[0].second, "a.mp3");
  // The list holds alloy only, so nova has no source. The arguments are well formed, so this exits
  // with 1 and not 2.
  EXPECT_EQ(Cli({"play", "--voice", "nova", "--voices", "alloy", "--clip", "a.mp3"}, std::nullopt), 1);
}

TEST(VoiceSdlPlayer, PlaysAClipFileOnTheSoundDeviceAndReportsOneItCannotPlay) {
  // SDL reads this variable when it opens its audio, so it must be set before the player is used.
  // The dummy driver lets the test run on a machine without a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::LogCapture log;
  int sleeps = 0;
  // The wait is passed in as a function, so playing the clip does not hold up the test.
  SdlVoiceAudioPlayer player([&sleeps](float) { ++sleeps; });
  player.Play("nova", std::string(GAME_SOURCE_ASSETS) + "/sounds/ButtonSfx.wav");
  EXPECT_TRUE(player.Ok()) << player.LastError();
  EXPECT_TRUE(log.Contains("Audition of")) << log.All();
  player.Play("nova", "/nonexistent/clip.mp3");
  // The state describes the latest call: a play that fails clears the success of the one before,
  // and the error text names the file.
  EXPECT_FALSE(player.Ok());
  EXPECT_NE(player.LastError().find("/nonexistent/clip.mp3"), std::string::npos) << player.LastError();
}

TEST(VoiceStandInOptions, PortOutsideOneTo65535IsRefused) {
  // These are the values just outside each end of the range, a negative one, one too large for a
  // 32-bit integer, and a number with trailing text that a lenient parser would read as 80. The
  // parser returns an error text, and an empty string means success.
  for (const char* bad : {"0", "65536", "-1", "99999999999", "80x"}) {
    voice::StandInOptions o;
    EXPECT_NE(voice::ParseStandInOptions({"--port", bad}, o), "") << bad;
  }
  voice::StandInOptions o;
  EXPECT_EQ(voice::ParseStandInOptions({"--port", "65535", "--max-requests", "3", "--lifetime", "9"}, o), "");
  EXPECT_EQ(o.port, 65535);
  EXPECT_EQ(o.maxRequests, 3);
  EXPECT_EQ(o.lifetime, 9);
  voice::StandInOptions none;
  EXPECT_EQ(voice::ParseStandInOptions({}, none), "");
  // Zero is the default that asks for any free port, yet it is refused when given explicitly, as
  // the table above shows.
  EXPECT_EQ(none.port, 0) << "no --port: any free port";
}

}  // namespace
