/*
 * Plays clips through SDL_mixer. Start takes a clip's samples from a cache, makes an altered copy
 * when pitch or start position asks for one, plays it on a free channel and returns a voice
 * number. The other calls turn that number back into a channel and do nothing once the channel has
 * been given to another sound. The mixer reads sample memory while it plays, so a buffer must
 * outlive its playback.
 */
#include "engine/sdl/SdlAudio.h"

#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;
}

SdlMixerOutput::SdlMixerOutput() {
  if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("No sound: ") + Mix_GetError());
    return;
  }
  int n = 0;
  Mix_QuerySpec(&freq_, &format_, &channels_);
  (void)n;
  // The device may have settled on another format than the one asked for, and the code below
  // treats samples as int16_t.
  if (format_ != AUDIO_S16SYS) {
    Log::Warning("No sound: the audio device is not 16-bit");
    Mix_CloseAudio();
    return;
  }
  Mix_AllocateChannels(kChannels);
  generation_.assign(kChannels, 0);
  open_ = true;
}

SdlMixerOutput::~SdlMixerOutput() {
  if (!open_) return;
  // Playback must stop before the buffers it reads are freed.
  Mix_HaltChannel(-1);
  voiceBuffers_.clear();
  clips_.clear();
  Mix_CloseAudio();
}

std::vector<int16_t> SdlMixerOutput::Resample(const int16_t* frames, size_t frameCount, int channels, float pitch) {
  std::vector<int16_t> out;
  if (frameCount == 0 || channels <= 0 || !(pitch > 0)) return out;
  // Output frame i reads source position i * pitch. At pitch 0.5, 100 frames become 200, and frame
  // 3 reads 1.5, halfway between source frames 1 and 2.
  size_t outFrames = static_cast<size_t>(static_cast<double>(frameCount) / pitch);
  out.resize(outFrames * channels);
  for (size_t i = 0; i < outFrames; ++i) {
    double src = static_cast<double>(i) * pitch;
    size_t a = static_cast<size_t>(src);
    // The last frame has no successor, so it is blended with itself.
    size_t b = std::min(a + 1, frameCount - 1);
    float t = static_cast<float>(src - static_cast<double>(a));
    for (int c = 0; c < channels; ++c) {
      float va = frames[a * channels + c], vb = frames[b * channels + c];
      out[i * channels + c] = static_cast<int16_t>(std::lround(va + (vb - va) * t));
    }
  }
  return out;
}

const SdlMixerOutput::Buffer* SdlMixerOutput::Base(const AudioClip& clip) {
  auto it = clips_.find(clip.path());
  if (it != clips_.end()) return it->second.get();
  std::unique_ptr<Buffer> buf;
  if (Mix_Chunk* c = Mix_LoadWAV(clip.path().c_str())) {
    buf = std::make_unique<Buffer>();
    const int16_t* p = reinterpret_cast<const int16_t*>(c->abuf);
    buf->pcm.assign(p, p + c->alen / 2);
    Mix_FreeChunk(c);
    // The chunk borrows pcm's memory; zero marks it as not owned by the mixer. pcm must not be
    // resized after this.
    buf->chunk.allocated = 0;
    buf->chunk.abuf = reinterpret_cast<Uint8*>(buf->pcm.data());
    buf->chunk.alen = static_cast<Uint32>(buf->pcm.size() * 2);
    buf->chunk.volume = MIX_MAX_VOLUME;
  } else {
    Log::ErrorOnce("mix:" + clip.path(), "Cannot load sound " + clip.path() + ": " + Mix_GetError());
  }
  // A failed load is stored as null, so the file is not tried again at each Start.
  return (clips_[clip.path()] = std::move(buf)).get();
}

int SdlMixerOutput::Channel(int voice) const {
  if (voice < 0) return -1;
  // Undoes the number made in Start: voice 35 is channel 3, generation 1. A generation that no
  // longer matches means the voice was stopped or its channel reused.
  int ch = voice % kChannels, gen = voice / kChannels;
  return ch < static_cast<int>(generation_.size()) && generation_[ch] == gen ? ch : -1;
}

void SdlMixerOutput::ReleaseFinished() {
  for (auto it = voiceBuffers_.begin(); it != voiceBuffers_.end();) {
    // A paused channel still counts as playing, so its buffer is kept.
    if (!Mix_Playing(it->first)) it = voiceBuffers_.erase(it);
    else ++it;
  }
}

int SdlMixerOutput::Start(const AudioClip& clip, float volume, float pitch, bool loop, float fromSeconds) {
  if (!open_) return -1;
  const Buffer* base = Base(clip);
  if (!base) return -1;
  ReleaseFinished();
  size_t frames = base->pcm.size() / channels_;
  size_t skip = static_cast<size_t>(std::max(0.0f, fromSeconds) * static_cast<float>(freq_));
  if (skip >= frames) return -1;
  const Mix_Chunk* chunk = &base->chunk;
  std::unique_ptr<Buffer> own;
  if (std::fabs(pitch - 1.0f) > 0.001f || skip > 0) {
    own = std::make_unique<Buffer>();
    own->pcm = Resample(base->pcm.data() + skip * channels_, frames - skip, channels_, pitch);
    own->chunk.abuf = reinterpret_cast<Uint8*>(own->pcm.data());
    own->chunk.alen = static_cast<Uint32>(own->pcm.size() * 2);
    own->chunk.volume = MIX_MAX_VOLUME;
    chunk = &own->chunk;
  }
  int ch = Mix_PlayChannel(-1, const_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return -1;
  // Any copy left from the channel's previous sound is freed only now that the new sound has
  // replaced it.
  voiceBuffers_.erase(ch);
  if (own) voiceBuffers_[ch] = std::move(own);
  // The mixer keeps a channel's volume from one sound to the next, so it is set at every start.
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  ++generation_[ch];
  return generation_[ch] * kChannels + ch;
}

void SdlMixerOutput::Stop(int voice) {
  int ch = Channel(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  voiceBuffers_.erase(ch);
  ++generation_[ch];
}

void SdlMixerOutput::SetVolume(int voice, float volume) {
  int ch = Channel(voice);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerOutput::SetPaused(int voice, bool paused) {
  int ch = Channel(voice);
  if (ch < 0) return;
  if (paused) Mix_Pause(ch);
  else Mix_Resume(ch);
}

}  // namespace engine::sdl
