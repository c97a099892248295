/*
 * Supplies a phrase with real data and real sound. Loading goes from the customer's name to its
 * config, from there to the gender, and from the gender to the clip names, opening each clip to
 * learn its length; the first gap on that path ends it with a reason. Playing loads a clip again
 * by name, hands it to a single audio source and then steps the runtime until the wait is over, so
 * game time only moves on during waits.
 */
#include "tools/testscripts/TestScriptsAudio.h"

#include "core/sound/DataSoundEffect.h"
#include "engine/Assets.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "gameplay/CustomerData.h"

std::optional<TestScripts::CustomerVoice> LoadCustomerVoice(const engine::Assets& assets, const std::string& customer,
                                                            std::string* error) {
  // Lets each failing check store its reason and return in one statement; a null `error` is
  // allowed.
  auto fail = [error](std::string why) -> std::optional<TestScripts::CustomerVoice> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  auto who = engine::EnumFromName<ECustomer>(customer);
  if (!who) return fail("unknown customer '" + customer + "'");
  auto customers = assets.LoadAsset<DataCustomer>(DataCustomer::kAssetName);
  if (!customers) return fail(customers.Error());
  auto sounds = assets.LoadAsset<DataSoundEffect>(DataSoundEffect::kAssetName);
  if (!sounds) return fail(sounds.Error());
  // Points into `customers`, which therefore has to stay alive while config is used.
  const CustomerConfig* config = customers.Value().dicCustomerConfig.TryGet(*who);
  if (!config) return fail("customer '" + customer + "' has no entry in DataCustomer.dicCustomerConfig");
  // The gibberish table is keyed by the gender's name as text, so the enum is turned into a string
  // first.
  const std::string gender = engine::EnumToString(config->gender);
  auto clips = sounds.Value().dicGibberish.find(gender);
  if (clips == sounds.Value().dicGibberish.end() || clips->second.empty())
    return fail("DataSoundEffect.dicGibberish has no clips for " + gender);
  TestScripts::CustomerVoice voice;
  voice.customer = customer;
  // A customer without voice settings is not an error; the pitch stays at its default of 1.
  if (const CustomerVoiceConfig* own = customers.Value().dicVoiceConfig.TryGet(*who)) voice.playPitch = own->playPitch;
  for (const std::string& name : clips->second) {
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(name);
    // One unreadable clip fails the whole voice, so a bad name shows up here and not at random
    // during a phrase.
    if (!clip) return fail("gibberish clip '" + name + "' cannot be read");
    voice.gibberishClips.push_back({name, clip->length()});
  }
  return voice;
}

EngineAudio::EngineAudio(engine::Runtime& runtime, std::function<void(float)> sleep)
    : runtime_(runtime), sleep_(std::move(sleep)) {
  object_ = engine::GameObject::Create("TestScripts Voice");
  source_ = object_->AddComponent<engine::AudioSource>();
}

void EngineAudio::PlaySfx(const TestScripts::GibberishClip& clip, float pitch, const std::string& mixer) {
  std::shared_ptr<engine::AudioClip> sound = engine::AudioClip::Load(clip.name);
  // A missing clip is logged and not counted in played_, and the phrase goes on with its wait.
  if (!sound) {
    engine::Log::Error("TestScripts: gibberish clip '" + clip.name + "' cannot be played");
    return;
  }
  // All clips share this one source, so each new clip replaces the one before it.
  source_->SetClip(std::move(sound));
  source_->SetPitch(pitch);
  source_->SetOutputGroup(mixer);
  source_->Play();
  ++played_;
}

void EngineAudio::WaitGameSeconds(float seconds) {
  const double until = engine::Time::timeAsDouble() + seconds;
  const float frame = runtime_.options().fixedDelta;
  // The small margin absorbs rounding, which could otherwise cost one extra frame when the wait is
  // a whole number of frames. A wait of zero or less takes no step.
  while (engine::Time::timeAsDouble() + 1e-6 < until) {
    // Sleeps one frame of real time per step, so game time keeps close to the clock on the wall;
    // without a sleep function the wait runs as fast as it can.
    if (sleep_) sleep_(frame);
    runtime_.Step();
  }
}
