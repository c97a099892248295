/*
 * Turns a sentence into a run of random gibberish clips, one per piece between spaces, and a word
 * into a string of C and V marks. Phrase playing takes the clips, settings and text from the
 * object and sends each clip, then its wait, through an IAudio, so the same loop can print or make
 * sound. The picks come from the engine's shared random generator, so a repeatable phrase needs it
 * seeded first. The pattern code keeps no state and decodes UTF-8 itself, so an accented letter
 * counts once.
 */
#include "tools/testscripts/TestScripts.h"

#include <cstdint>

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Decodes one UTF-8 code point at `i`, advancing it; invalid bytes give -1.
int32_t NextCodePoint(std::string_view s, size_t& i) {
  // The caller must make sure that i is inside the string; at least one byte is consumed, so a
  // loop over the text ends.
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
  if (extra < 0) return -1;
  // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and adding the next six bits
  // gives E9, the letter é.
  int32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so the next call reads it afresh: C3
    // followed by 'A' gives -1, then 'A'.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// Letters beyond ASCII that a typed test sentence may hold: Latin accents and
// extensions, IPA, Greek and Cyrillic. None of them is one of the five vowels.
bool IsNonAsciiLetter(int32_t cp) {
  // The two exceptions are the multiplication and division signs, which sit among the accented
  // letters.
  if (cp >= 0xC0 && cp <= 0x24F) return cp != 0xD7 && cp != 0xF7;
  if (cp >= 0x250 && cp <= 0x2AF) return true;
  if (cp >= 0x370 && cp <= 0x3FF) return cp != 0x37E && cp != 0x387 && cp != 0x375;
  return cp >= 0x400 && cp <= 0x4FF && !(cp >= 0x482 && cp <= 0x489);
}

}  // namespace

void TestScripts::PrintingAudio::PlaySfx(const GibberishClip& clip, float pitch, const std::string& mixer) {
  *out_ << "play " << clip.name << " (" << clip.length << " s) pitch " << pitch << " mixer "
        << (mixer.empty() ? "(none)" : mixer) << "\n";
}

void TestScripts::PrintingAudio::WaitGameSeconds(float seconds) { *out_ << "wait " << seconds << " s\n"; }

std::vector<std::string> TestScripts::SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    size_t space = text.find(' ', start);
    if (space == std::string::npos) {
      // Runs even when nothing is left, so there is always at least one piece and an empty text
      // still plays one clip.
      words.push_back(text.substr(start));
      return words;
    }
    words.push_back(text.substr(start, space - start));
    start = space + 1;
  }
}

// Knows lower case only; GetCVPattern lowers the letter first.
bool TestScripts::IsVowel(char c) { return c != '\0' && vowels.find(c) != std::string_view::npos; }

std::string TestScripts::GetCVPattern(std::string_view word) {
  std::string pattern;
  size_t i = 0;
  while (i < word.size()) {
    int32_t cp = NextCodePoint(word, i);
    if (cp < 0) continue;
    if (cp < 0x80) {
      char c = static_cast<char>(cp);
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c >= 'a' && c <= 'z') pattern += IsVowel(c) ? 'V' : 'C';
    } else if (IsNonAsciiLetter(cp)) {
      // Accented vowels count as consonants too: "Café" gives "CVCC".
      pattern += 'C';
    }
  }
  return pattern;
}

std::vector<TestScripts::PhraseStep> TestScripts::PlayPhrase(IAudio& audio) const { return IEPlayPhrase(audio); }

std::vector<TestScripts::PhraseStep> TestScripts::IEPlayPhrase(IAudio& audio) const {
  if (customer.gibberishClips.empty()) {
    engine::Log::Error("TestScripts: no gibberish clips for the gender of customer '" + customer.customer + "'");
    return {};
  }
  // Written as "not above 0" so that NaN is refused as well as zero and negatives, before they
  // reach the division below.
  if (!(voiceConfigTmp.playPitch > 0.0f) || !(voiceConfigTmp.playSpeed > 0.0f)) {
    engine::Log::Error("TestScripts: playPitch and playSpeed must be above 0 to time the words");
    return {};
  }
  std::vector<PhraseStep> steps;
  // Only the number of pieces matters; the words themselves do not affect the picks.
  for (size_t w = 0, n = SplitWords(voiceText).size(); w < n; ++w) {
    const auto& clips = customer.gibberishClips;
    PhraseStep step;
    // Relies on the integer Range leaving out its upper bound. Picks are independent, so a clip
    // may repeat.
    step.clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    step.pitch = customer.playPitch;
    step.mixer = voiceConfigTmp.voiceMixer;
    // Timed with the pitch under test, not the customer's pitch that is played. A 0.6 s clip at
    // pitch 1.5 and speed 2 waits 0.2 s.
    step.waitSeconds = step.clip.length / (voiceConfigTmp.playPitch * voiceConfigTmp.playSpeed);
    audio.PlaySfx(step.clip, step.pitch, step.mixer);
    audio.WaitGameSeconds(step.waitSeconds);
    steps.push_back(std::move(step));
  }
  return steps;
}
