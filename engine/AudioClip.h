#pragma once
// Sound clips by name: "ButtonSfx" is assets/sounds/ButtonSfx.wav. The length
// comes from the WAV header, so headless runs time sounds as a window would.
// A missing or malformed clip logs once and gives null.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  uint32_t dataBytes = 0;
  size_t dataOffset = 0;
  int samples() const { return channels && bitsPerSample ? static_cast<int>(dataBytes / (channels * (bitsPerSample / 8))) : 0; }
  float length() const { return sampleRate ? static_cast<float>(samples()) / static_cast<float>(sampleRate) : 0.0f; }
};

// Reads a RIFF/WAVE header (PCM 8/16/24/32-bit or 32-bit float); false with a
// reason on anything else or on a truncated file.
bool ReadWavHeader(const uint8_t* data, size_t size, WavInfo& out, std::string* error = nullptr);

class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  static void ClearCache();
  // Forgets the cached entries nothing else holds; returns how many.
  static size_t UnloadUnused();
  static size_t CachedCount();

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  float length() const { return info_.length(); }
  int frequency() const { return info_.sampleRate; }
  int channels() const { return info_.channels; }
  int samples() const { return info_.samples(); }
  const WavInfo& info() const { return info_; }
  int GetInstanceID() const { return id_; }

  // For tests and generated sounds.
  AudioClip(std::string name, std::string path, WavInfo info);

 private:
  std::string name_, path_;
  WavInfo info_;
  int id_;
};

}  // namespace engine
