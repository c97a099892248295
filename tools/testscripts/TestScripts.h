#pragma once
// Developer test: hear a customer's gibberish voice on a typed sentence (one
// random gibberish clip per word, with the customer's pitch and the voice
// settings under test), and turn a word into its consonant-vowel pattern.
// Audio output arrives with the desktop front end; the default player prints
// the clips it would play and the waits between them.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

class TestScripts {
 public:
  struct GibberishClip {
    std::string name;
    float length = 0.0f;  // seconds
  };
  // The voice settings under test.
  struct CustomerVoiceConfig {
    std::string voiceMixer;
    float playSpeed = 1.0f;
    float playPitch = 1.0f;
  };
  // What the phrase reads of the customer data: the gibberish clips of the
  // customer's gender and the pitch of the customer's own voice settings.
  struct CustomerVoice {
    std::string customer;
    std::vector<GibberishClip> gibberishClips;
    float playPitch = 1.0f;
  };
  // One word of a phrase: the clip played and the game-time wait after it.
  struct PhraseStep {
    GibberishClip clip;
    float pitch = 1.0f;
    std::string mixer;
    float waitSeconds = 0.0f;
  };

  class IAudio {
   public:
    virtual ~IAudio() = default;
    virtual void PlaySfx(const GibberishClip& clip, float pitch, const std::string& mixer) = 0;
    virtual void WaitGameSeconds(float seconds) = 0;
  };
  class PrintingAudio : public IAudio {
   public:
    explicit PrintingAudio(std::ostream& out = std::cout) : out_(&out) {}
    void PlaySfx(const GibberishClip& clip, float pitch, const std::string& mixer) override;
    void WaitGameSeconds(float seconds) override;

   private:
    std::ostream* out_;
  };

  CustomerVoice customer;
  CustomerVoiceConfig voiceConfigTmp;
  std::string voiceText;
  static constexpr std::string_view vowels = "aeiou";

  // Plays the phrase through `audio` and returns its steps; empty, with an
  // error logged, when there is no clip to play or the settings cannot be timed.
  std::vector<PhraseStep> PlayPhrase(IAudio& audio) const;
  std::vector<PhraseStep> IEPlayPhrase(IAudio& audio) const;

  // The pieces between single spaces; empty pieces count ("" gives one piece).
  static std::vector<std::string> SplitWords(const std::string& text);
  // "V" for each of a, e, i, o, u and "C" for every other letter of the
  // lower-cased word; other characters are skipped ("Burger!" gives "CVCCVC").
  static std::string GetCVPattern(std::string_view word);
  static bool IsVowel(char c);
};
