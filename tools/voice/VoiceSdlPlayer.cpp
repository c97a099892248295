/*
 * Plays one clip per call: each Play() opens the audio subsystem and the mixer, decodes the clip,
 * waits while it sounds and closes both again, so no device is held between calls. Failures pass
 * through one local function that logs the text and stores it in error_, which is cleared at the
 * start of the next call.
 */
#include "tools/voice/VoiceSdlPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "engine/Log.h"

SdlVoiceAudioPlayer::SdlVoiceAudioPlayer(std::function<void(float)> sleep) : sleep_(std::move(sleep)) {
  if (!sleep_) sleep_ = [](float s) { std::this_thread::sleep_for(std::chrono::duration<float>(s)); };
}

void SdlVoiceAudioPlayer::Play(const std::string& audioSource, const std::string& clip) {
  error_.clear();
  auto fail = [this](std::string why) {
    error_ = std::move(why);
    engine::Log::Error("Audition: " + error_);
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no sound device: ") + SDL_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The mixer's message is read before the subsystem is shut down, as shutting down could change
    // it.
    fail(std::string("no sound device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(clip.c_str());
  if (!chunk) {
    fail("cannot play " + clip + ": " + Mix_GetError());
  } else {
    int freq = 44100, channels = 2;
    Uint16 format = 0;
    // The chunk is decoded to the format the device really opened with, so its length is worked
    // out from that. With 16-bit stereo at 44100 Hz a frame is 4 bytes, and 176400 bytes last 1
    // second.
    Mix_QuerySpec(&freq, &format, &channels);
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const float seconds = bytesPerFrame > 0 && freq > 0
                              ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * freq)
                              : 0.0f;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
      fail("cannot play " + clip + ": " + Mix_GetError());
    } else {
      engine::Log::Info("Audition of " + clip + " on " + audioSource);
      // Until it has played (with a second of slack for the device's buffer).
      float waited = 0.0f;
      // The time limit ends the loop even if the mixer goes on reporting the channel as playing.
      while (Mix_Playing(channel) && waited < seconds + 1.0f) {
        sleep_(0.02f);
        waited += 0.02f;
      }
      Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
