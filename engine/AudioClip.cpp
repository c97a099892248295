/*
 * Reads WAV headers and caches the resulting clips by name in the current runtime's services. Load
 * tries the cache, then reads the file and lets ReadWavHeader check it; the clip is built from the
 * name, path and header details, not the samples.
 */
#include "engine/AudioClip.h"
#include "engine/Services.h"

#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "engine/AssetPath.h"
#include "engine/Log.h"

namespace engine {

namespace {
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Shared by all runtimes, unlike the cache, so ids do not restart with a new runtime.
int g_nextId = 1;
struct ClipCache {
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
};
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() { return Services::Current().Get<ClipCache>().clips; }
}  // namespace

bool ReadWavHeader(const uint8_t* d, size_t n, WavInfo& out, std::string* error) {
  auto fail = [error](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
    return fail("not a RIFF/WAVE file");
  size_t at = 12;
  bool haveFmt = false;
  int format = 0;
  while (at + 8 <= n) {
    uint32_t len = U32(d + at + 4);
    const uint8_t* body = d + at + 8;
    // Bytes really left in the file, since the length a chunk declares may run past the end.
    size_t avail = n - (at + 8);
    if (std::memcmp(d + at, "fmt ", 4) == 0) {
      if (len < 16 || avail < 16) return fail("truncated fmt chunk");
      format = U16(body);
      out.channels = U16(body + 2);
      out.sampleRate = static_cast<int>(U32(body + 4));
      out.bitsPerSample = U16(body + 14);
      // The extensible layout keeps the real format code in the first two bytes of its sub-format
      // field, at offset 24.
      if (format == 0xFFFE && len >= 40 && avail >= 40) format = U16(body + 24);
      haveFmt = true;
    } else if (std::memcmp(d + at, "data", 4) == 0) {
      if (!haveFmt) return fail("data chunk before fmt chunk");
      if (format != 1 && format != 3) return fail("not PCM or float samples");
      if (out.channels < 1 || out.channels > 8) return fail("bad channel count");
      if (out.sampleRate < 1000 || out.sampleRate > 384000) return fail("bad sample rate");
      int b = out.bitsPerSample;
      if (!(b == 8 || b == 16 || b == 24 || b == 32) || (format == 3 && b != 32)) return fail("bad sample size");
      out.dataOffset = at + 8;
      out.dataBytes = static_cast<uint32_t>(std::min<size_t>(len, avail));
      // A chunk declaring 1000 bytes with 600 left fails here, so on success the whole sample
      // range lies within the file. On failure, out may already be partly filled.
      if (out.dataBytes < len) return fail("truncated data chunk");
      return true;
    }
    // Chunks are padded to even length: a length of 5 advances 8 + 5 + 1 = 14 bytes.
    at += 8 + len + (len & 1);
  }
  return fail(haveFmt ? "no data chunk" : "no fmt chunk");
}

AudioClip::AudioClip(std::string name, std::string path, WavInfo info)
    : name_(std::move(name)), path_(std::move(path)), info_(info), id_(g_nextId++) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  std::string path = AssetPath("sounds/" + name + ".wav");
  if (path.empty()) {
    Log::ErrorOnce("clip:" + name, "Sound name is not a safe asset name: '" + name + "'");
  } else {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
      Log::ErrorOnce("clip:" + name, "Missing sound '" + name + "' (" + path + ")");
    } else {
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      WavInfo info;
      std::string why;
      if (ReadWavHeader(bytes.data(), bytes.size(), info, &why)) clip = std::make_shared<AudioClip>(name, path, info);
      else Log::ErrorOnce("clip:" + name, "Malformed sound " + path + ": " + why);
    }
  }
  // A failure is cached as null too, so later calls return null without reading the disk again.
  cache[name] = clip;
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

size_t AudioClip::UnloadUnused() {
  // A count of 1 means the cache is the sole owner. Null entries have a count of 0, so failed
  // names stay until ClearCache.
  return std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t AudioClip::CachedCount() { return Cache().size(); }

}  // namespace engine
