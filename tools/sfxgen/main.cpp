// sfxgen OUT_DIR: synthesises the game's sound effects, chatter blips and two
// short tunes as mono 8-bit WAV files (small enough to keep in the repository).
// The output is the same on every run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Samples are centred on 0 and may go past 1 or -1 while tones are being mixed; WriteWav clips
// them at the end.
struct Buffer {
  int rate;
  std::vector<float> s;
  // The sample count is cut to a whole number: 0.35 s at 22050 Hz is 7717.5, which gives 7717
  // samples of silence to mix into.
  explicit Buffer(int r, float seconds) : rate(r), s(static_cast<size_t>(seconds * static_cast<float>(r)), 0.0f) {}
};

// State of a xorshift generator shared by all the sounds. It must not be 0, because shifting and
// xoring 0 gives 0 for ever. Since it carries over from one sound to the next, adding or moving a
// noise tone changes the noise in every sound made after it.
uint32_t g_noise = 22222;
float Noise() {
  g_noise ^= g_noise << 13;
  g_noise ^= g_noise >> 17;
  g_noise ^= g_noise << 5;
  // Maps the low 16 bits to the range -1 to 1: 0 gives -1 and 65535 gives 1.
  return static_cast<float>(g_noise & 0xFFFF) / 32767.5f - 1.0f;
}

// Phase counts whole cycles, so only its fraction matters. Square and saw are held to 0.6, as
// their strong overtones sound louder than a sine of equal peak. Noise ignores the phase and draws
// one new value per call.
float Osc(Wave w, float phase) {
  float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    // Starts at its peak: p 0 gives 1, p 0.25 gives 0 and p 0.5 gives -1.
    case Wave::Triangle: return 4 * std::fabs(p - 0.5f) - 1;
    case Wave::Saw: return (2 * p - 1) * 0.6f;
    case Wave::Noise: return Noise();
  }
  return 0;
}

// A tone from f0 to f1 (exponential glide) with a short attack and a decay.
void Tone(Buffer& b, float at, float dur, float f0, float f1, Wave w, float vol, float attack = 0.005f,
          float decayPow = 1.5f) {
  size_t start = static_cast<size_t>(at * static_cast<float>(b.rate));
  size_t n = static_cast<size_t>(dur * static_cast<float>(b.rate));
  float phase = 0;
  // A tone that runs past the end of the buffer is cut there, so a wrong length loses sound but
  // never writes outside the samples.
  for (size_t i = 0; i < n && start + i < b.s.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(b.rate);
    float k = static_cast<float>(i) / static_cast<float>(n);
    // Equal steps of k multiply the pitch by equal factors: 900 to 600 Hz passes about 735 Hz
    // halfway, not 750. Both ends must be above 0, which is why noise tones pass 1 and 1 although
    // their pitch is not heard.
    float f = f0 * std::pow(f1 / f0, k);
    // Adding up the phase, rather than computing f times t, keeps the wave continuous while the
    // pitch glides.
    phase += f / static_cast<float>(b.rate);
    // An attack of 0 never reaches the division, because t is never below 0. A decayPow of 0 keeps
    // the level flat, and larger values make the tone die away sooner.
    float env = (t < attack ? t / attack : 1.0f) * std::pow(1.0f - k, decayPow);
    // Adds to what is already there, so overlapping tones mix and the order of calls only matters
    // for noise.
    b.s[start + i] += Osc(w, phase) * env * vol;
  }
}

// Equal temperament: 12 gives 880 Hz, -12 gives 220 Hz and 3 gives about 523 Hz.
float Note(float semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// Writes the header by hand, byte by byte in little-endian order, so the file is the same whatever
// the byte order of the machine. Returns false if the file cannot be opened or closed.
bool WriteWav(const std::string& path, const Buffer& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [f](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 0xFF, f); };
  auto u16 = [f](uint16_t v) { std::fputc(v & 0xFF, f); std::fputc(v >> 8, f); };
  uint32_t n = static_cast<uint32_t>(b.s.size());
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts everything after itself: 36 bytes of header, the samples and a pad byte
  // when their number is odd. For 7717 samples that is 36 + 7717 + 1 = 7754.
  u32(36 + n + (n & 1));
  std::fwrite("WAVEfmt ", 1, 8, f);
  // A 16-byte format block: PCM, one channel, the sample rate, bytes per second, bytes per frame
  // and bits per sample. With one byte per sample the two rates are equal.
  u32(16); u16(1); u16(1); u32(static_cast<uint32_t>(b.rate)); u32(static_cast<uint32_t>(b.rate)); u16(1); u16(8);
  std::fwrite("data", 1, 4, f);
  u32(n);
  for (float v : b.s) {
    float c = std::fmax(-1.0f, std::fmin(1.0f, v));
    // 8-bit WAV samples are unsigned with silence at 128, so -1 becomes 1, 0 becomes 128 and 1
    // becomes 255. Without the clipping above, a loud mix would wrap round to the opposite
    // extreme.
    std::fputc(static_cast<int>(std::lround(c * 127.0f + 128.0f)), f);
  }
  // RIFF chunks are padded to an even length. The pad is not counted in the data size, so it is
  // not played.
  if (n & 1) std::fputc(128, f);
  // Buffered bytes may only reach the disk here, so a full disk can show up as a failed close.
  return std::fclose(f) == 0;
}

struct Sound {
  const char* name;
  int rate;
  float seconds;
  std::function<void(Buffer&)> make;
};

// Gives each entry one slot of `beat` seconds, so a tune lasts notes.size() times beat. Numbers
// are semitones from A4, shifted by whole octaves.
void Melody(Buffer& b, const std::vector<int>& notes, float beat, Wave w, float vol, int octave) {
  for (size_t i = 0; i < notes.size(); ++i) {
    // 99 marks a rest; its slot still passes in silence, because the start time comes from the
    // index.
    if (notes[i] == 99) continue;
    // Sounding for 95% of the beat leaves a short gap, 0.01 s at a beat of 0.2 s, so that repeated
    // notes stay apart.
    Tone(b, static_cast<float>(i) * beat, beat * 0.95f, Note(static_cast<float>(notes[i] + 12 * octave)), Note(static_cast<float>(notes[i] + 12 * octave)), w,
         vol, 0.01f, 1.0f);
  }
}

// Built once, on the first call. main renders the entries in list order, which fixes how much of
// the noise sequence each one gets; new noisy sounds therefore belong at the end if the existing
// files are to stay the same.
const std::vector<Sound>& Sounds() {
  static const std::vector<Sound> list = {
      {"ButtonSfx", 22050, 0.09f, [](Buffer& b) { Tone(b, 0, 0.08f, 900, 600, Wave::Triangle, 0.7f); }},
      {"RewardedSfx", 22050, 0.7f, [](Buffer& b) {
         int n[] = {0, 4, 7, 12};
         // A rising major chord from C5 to the C above. Notes last 0.3 s but start 0.12 s apart,
         // so they ring over each other.
         for (int i = 0; i < 4; ++i) Tone(b, 0.12f * i, 0.3f, Note(static_cast<float>(n[i] + 3)), Note(static_cast<float>(n[i] + 3)), Wave::Square, 0.35f);
       }},
      {"ReceiveCoinSfx", 22050, 0.35f, [](Buffer& b) {
         Tone(b, 0, 0.08f, Note(14), Note(14), Wave::Square, 0.35f);
         Tone(b, 0.07f, 0.26f, Note(19), Note(19), Wave::Square, 0.35f);
       }},
      {"WinSfx", 22050, 1.1f, [](Buffer& b) {
         int n[] = {0, 4, 7, 12, 7, 12};
         float t[] = {0, 0.12f, 0.24f, 0.36f, 0.55f, 0.67f};
         // The last note starts at 0.67 s and lasts 0.42 s, ending just inside the 1.1 s buffer.
         for (int i = 0; i < 6; ++i) Tone(b, t[i], i == 5 ? 0.42f : 0.16f, Note(static_cast<float>(n[i] + 3)), Note(static_cast<float>(n[i] + 3)), Wave::Square, 0.3f);
       }},
      {"LoseSfx", 22050, 1.0f, [](Buffer& b) {
         int n[] = {7, 6, 5, 4};
         // Each note sags by a fifth of a semitone, from n - 5 to n - 5.2, and the last one is
         // held twice as long.
         for (int i = 0; i < 4; ++i) Tone(b, 0.2f * i, i == 3 ? 0.4f : 0.2f, Note(static_cast<float>(n[i] - 5)), Note(static_cast<float>(n[i]) - 5.2f), Wave::Triangle, 0.5f);
       }},
      {"SoundEmotionPositive", 22050, 0.35f, [](Buffer& b) { Tone(b, 0, 0.3f, 500, 1100, Wave::Sine, 0.6f); }},
      {"SoundEmotionNegative", 22050, 0.4f, [](Buffer& b) { Tone(b, 0, 0.38f, 420, 200, Wave::Saw, 0.5f); }},
      {"SoundPickup", 22050, 0.1f, [](Buffer& b) { Tone(b, 0, 0.09f, 400, 800, Wave::Sine, 0.6f); }},
      {"SoundDrop", 22050, 0.16f, [](Buffer& b) {
         Tone(b, 0, 0.15f, 220, 90, Wave::Sine, 0.8f);
         Tone(b, 0, 0.04f, 1, 1, Wave::Noise, 0.25f);
       }},
      {"SoundBakeComplete", 22050, 0.6f, [](Buffer& b) {
         Tone(b, 0, 0.55f, Note(15), Note(15), Wave::Sine, 0.5f, 0.002f, 2.5f);
         // The same note an octave higher, quieter and with a faster decay, so the ring starts
         // bright and then softens.
         Tone(b, 0, 0.55f, Note(27), Note(27), Wave::Sine, 0.2f, 0.002f, 3.0f);
       }},
      {"SoundCut", 22050, 0.14f, [](Buffer& b) { Tone(b, 0, 0.13f, 1, 1, Wave::Noise, 0.5f, 0.002f, 3.0f); }},
      {"SoundDropLight", 22050, 0.1f, [](Buffer& b) { Tone(b, 0, 0.09f, 520, 260, Wave::Sine, 0.5f); }},
      {"SoundBoxClose", 22050, 0.2f, [](Buffer& b) {
         Tone(b, 0, 0.18f, 160, 80, Wave::Square, 0.5f, 0.002f, 3.0f);
         Tone(b, 0, 0.06f, 1, 1, Wave::Noise, 0.3f);
       }},
      {"SoundCustomerWalkIn", 22050, 0.5f, [](Buffer& b) {
         for (int i = 0; i < 3; ++i) Tone(b, 0.16f * i, 0.08f, 140, 110, Wave::Sine, 0.7f, 0.002f, 2.0f);
       }},
      {"SoundReceiveCoin", 22050, 0.3f, [](Buffer& b) {
         Tone(b, 0, 0.06f, Note(19), Note(19), Wave::Triangle, 0.5f);
         Tone(b, 0.05f, 0.22f, Note(24), Note(24), Wave::Triangle, 0.5f);
       }},
      {"SoundRollDough", 22050, 0.3f, [](Buffer& b) {
         Tone(b, 0, 0.28f, 1, 1, Wave::Noise, 0.18f, 0.05f, 1.0f);
         Tone(b, 0, 0.28f, 90, 120, Wave::Sine, 0.3f, 0.05f, 1.0f);
       }},
      {"SoundDoorSlide", 22050, 0.45f, [](Buffer& b) {
         Tone(b, 0, 0.42f, 1, 1, Wave::Noise, 0.15f, 0.08f, 0.8f);
         Tone(b, 0, 0.42f, 180, 260, Wave::Saw, 0.15f, 0.08f, 0.8f);
       }},
      {"SoundDoorClose", 22050, 0.2f, [](Buffer& b) {
         Tone(b, 0, 0.18f, 120, 60, Wave::Sine, 0.8f, 0.002f, 2.0f);
         Tone(b, 0, 0.05f, 1, 1, Wave::Noise, 0.3f);
       }},
      {"SoundOrderBell", 22050, 0.8f, [](Buffer& b) {
         Tone(b, 0, 0.75f, 1568, 1568, Wave::Sine, 0.5f, 0.001f, 2.0f);
         // An overtone at 2.5 times the main pitch, between the octaves, gives the metallic ring
         // of a bell.
         Tone(b, 0, 0.75f, 3920, 3920, Wave::Sine, 0.15f, 0.001f, 3.0f);
       }},
      // Customer chatter: short vowel-like blips.
      {"Talk1", 16000, 0.22f, [](Buffer& b) { Tone(b, 0, 0.1f, 300, 360, Wave::Triangle, 0.6f); Tone(b, 0.11f, 0.1f, 340, 280, Wave::Triangle, 0.6f); }},
      {"Talk2", 16000, 0.2f, [](Buffer& b) { Tone(b, 0, 0.18f, 260, 420, Wave::Triangle, 0.6f); }},
      {"Talk3", 16000, 0.24f, [](Buffer& b) { Tone(b, 0, 0.07f, 380, 380, Wave::Triangle, 0.6f); Tone(b, 0.08f, 0.14f, 330, 250, Wave::Triangle, 0.6f); }},
      {"Talk4", 16000, 0.2f, [](Buffer& b) { Tone(b, 0, 0.18f, 420, 300, Wave::Triangle, 0.6f); }},
      // Tunes: four bars each, looping.
      {"MusicHome", 11025, 6.4f, [](Buffer& b) {
         // Both voices have 32 entries, and 32 x 0.2 s fills the 6.4 s buffer exactly. Keep the
         // three in step when editing, or the loop gains a gap or loses notes.
         Melody(b, {3, 7, 10, 7, 8, 7, 5, 99, 1, 5, 8, 5, 7, 5, 3, 99, 3, 7, 10, 12, 10, 8, 7, 5, 3, 5, 7, 5, 3, 99, 99, 99}, 0.2f, Wave::Triangle, 0.35f, 0);
         Melody(b, {-9, 99, -2, 99, -4, 99, -2, 99, -11, 99, -4, 99, -2, 99, -4, 99, -9, 99, -2, 99, -4, 99, -2, 99, -7, 99, -2, 99, -9, 99, 99, 99}, 0.2f, Wave::Sine, 0.35f, 0);
       }},
      {"MusicKitchen", 11025, 6.4f, [](Buffer& b) {
         Melody(b, {10, 12, 14, 12, 10, 7, 10, 99, 8, 10, 12, 10, 8, 5, 8, 99, 10, 12, 14, 17, 14, 12, 10, 12, 10, 7, 5, 7, 10, 99, 10, 99}, 0.2f, Wave::Square, 0.22f, 0);
         // The -1 lowers the bass by an octave: entry -2 plays at -14 semitones, about 196 Hz.
         Melody(b, {-2, 5, -2, 5, -2, 5, -2, 5, -4, 3, -4, 3, -4, 3, -4, 3, -2, 5, -2, 5, -2, 5, -2, 5, -7, 0, -7, 0, -2, 5, -2, 5}, 0.2f, Wave::Triangle, 0.3f, -1);
       }},
      // Kitchen loops, muted and unmuted while they play; each ends where it starts.
      {"KitchenGrillLoop", 11025, 2.0f, [](Buffer& b) {
         // The last burst starts near 1.935 s and ends near 1.965 s, so the end of the loop cuts
         // none of them off.
         for (float t = 0; t < 1.95f; t += 0.045f) Tone(b, t, 0.03f, 1, 1, Wave::Noise, 0.22f, 0.002f, 2.5f);
         // No attack and no decay: a steady hiss over the whole buffer, so the level does not dip
         // when the loop starts again.
         Tone(b, 0, 2.0f, 1, 1, Wave::Noise, 0.06f, 0.0f, 0.0f);
       }},
      {"KitchenFryLoop", 11025, 2.0f, [](Buffer& b) {
         Tone(b, 0, 2.0f, 1, 1, Wave::Noise, 0.16f, 0.0f, 0.0f);
         for (float t = 0; t < 1.9f; t += 0.11f) Tone(b, t, 0.06f, 900, 500, Wave::Sine, 0.12f, 0.002f, 2.0f);
       }},
      {"KitchenPourLoop", 11025, 2.0f, [](Buffer& b) {
         Tone(b, 0, 2.0f, 1, 1, Wave::Noise, 0.1f, 0.0f, 0.0f);
         for (float t = 0; t < 1.9f; t += 0.16f) Tone(b, t, 0.12f, 300, 520, Wave::Sine, 0.18f, 0.01f, 1.0f);
       }},
      // The pizza oven's clock while a pizza bakes: a high tick and a lower tac,
      // played alternately every half second. They draw no noise, so the
      // sounds after them stay as they were.
      {"SoundOvenTick", 22050, 0.08f, [](Buffer& b) {
         Tone(b, 0, 0.07f, 2200, 1900, Wave::Triangle, 0.35f, 0.001f, 4.0f);
         Tone(b, 0, 0.03f, 4400, 4400, Wave::Sine, 0.12f, 0.001f, 3.0f);
       }},
      {"SoundOvenTac", 22050, 0.08f, [](Buffer& b) {
         Tone(b, 0, 0.07f, 1500, 1300, Wave::Triangle, 0.35f, 0.001f, 4.0f);
         Tone(b, 0, 0.03f, 3000, 3000, Wave::Sine, 0.12f, 0.001f, 3.0f);
       }},
  };
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUT_DIR\n");
    return 2;
  }
  std::string dir = argv[1];
  // Stops at the first file that cannot be written, leaving the earlier ones in place. OUT_DIR
  // must already exist, since opening a file does not create folders.
  for (const auto& s : Sounds()) {
    Buffer b(s.rate, s.seconds);
    s.make(b);
    std::string path = dir + "/" + s.name + ".wav";
    if (!WriteWav(path, b)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s (%.2f s)\n", path.c_str(), static_cast<double>(s.seconds));
  }
  return 0;
}
