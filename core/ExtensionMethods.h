#pragma once
// General-purpose helpers kept beside Helper: delayed calls and cached waits
// for routines, random picks, timer texts, a typewriter effect, date
// arithmetic, object walks and number splitters.
#include <array>
#include <cstdint>
#include <list>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <functional>
#include <memory>
#include <type_traits>

#include "core/DateTime.h"
#include "core/Utf8.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include "engine/Texture.h"

namespace Frinsel::ExtensionMethods {

// Waits `delay` seconds of game time (through Wait), then calls `callback` when set.
engine::Routine IE_DelayedCall(float delay, std::function<void()> callback);
// One shared wait object per duration, made on first request: game time and real time.
engine::WaitSeconds& Wait(float time);
engine::WaitRealSeconds& WaitRealTime(float time);

// The generator Shuffle uses, seeded from the clock when first used (not the
// shared engine source).
std::mt19937& Rng();

// Shuffles in place; every order equally likely.
template <typename T>
void Shuffle(std::vector<T>& list) {
  size_t n = list.size();
  while (n > 1) {
    size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(Rng());
    --n;
    std::swap(list[k], list[n]);
  }
}

// Each element is [value, rate]. The rates become running sums in the
// caller's list (a second call sums them again); then a value is drawn with
// the rates and returned truncated to an integer. 0 for an empty list.
int RandomSystem(std::vector<std::array<float, 2>>& lstRate);
// True when `rate` >= an integer drawn in [0, 100): (rate + 1) in 100.
bool RandomResult_100Percent(int rate);
// True when `rate` >= an integer drawn in [0, 1000).
bool RandomResult_1000(int rate);
// A random direction times a radius drawn in [innerRadius, outerRadius].
engine::Vector2 GetRandomPos(float innerRadius, float outerRadius);
engine::Vector3 GetRandomPos3D(float innerRadius, float outerRadius);

// "hh:mm:ss" or "mm:ss"; each part at least two digits and with its own sign.
std::string FormatTimer(int secs);
// "hhHmmMssS" style: "01h02m05s" or "01m05s".
std::string FormatTimerChar(int secs);
// "01h02m" or "01m"; no seconds.
std::string FormatTimerChar_ToMinutes(int secs);
// Every character other than an ASCII letter, digit or "-" becomes "-".
std::string RemoveSpecialCharacter(std::string_view myString);

// Typewriter effect: empties the label, then shows the first n characters of
// `context` as an integer tween runs n from 0 to its length over length x
// `speed` seconds (real time when `ignoreTimeScale`). `label` is a pointer or
// engine::Ref to anything with SetText(std::string); a component label is the
// tween's target. No tween (an empty handle) for a missing label or empty text.
template <typename LabelPtr>
engine::Tween DoText(LabelPtr label, std::string context, float speed, bool ignoreTimeScale);

// Whole seconds from `preTime` to `curTime` (negative when earlier).
int GetSecondFromTime(const DateTime& preTime, const DateTime& curTime);
int GetSecondFromTimeSpan(TimeSpan timeSpan);
TimeSpan GetTimeSpanFromSecond(int second);
// The weekday (0-6) of day 1, counting back from day `currentDay` on `currentDayInWeek`.
int GetStartDayInWeek(int currentDay, int currentDayInWeek);
// Seconds left until the end of `curTime`'s day on its own clock (86400 at midnight).
int GetTheRestOfTheDay(const DateTime& curTime);

// The rotation (Euler degrees, the engine's z-x-y order) that turns the
// forward axis (+z) toward `positionB` seen from `positionA`, with world up as
// up; no rotation when the points coincide.
engine::Vector3 GetQuaternionFromDirection(engine::Vector3 positionA, engine::Vector3 positionB);

// Every descendant of `parent`, depth first, each child before its own
// children; `parent` itself is not listed. Empty for a missing parent.
std::vector<engine::GameObject*> GetAllTransforms(engine::GameObject* parent);
void BuildTransformList(std::vector<engine::GameObject*>& transforms, engine::GameObject* parent);

// The base-100 digit pairs of `number`, most significant first; the same
// shared list on every call, refilled each time.
std::list<int>& SplitNumber2(int number);
// Splits a packed cell code: thousands and above, hundreds, tens, units.
void GemDetail(int gem, int& type, int& status, int& right, int& bottom);
void ClearLog();

// ---------------------------------------------------------------- templates

template <typename LabelPtr>
engine::Tween DoText(LabelPtr label, std::string context, float speed, bool ignoreTimeScale) {
  if (!label || context.empty()) return {};
  using Label = std::remove_cvref_t<decltype(*label)>;
  // A component label is followed through a Ref, so the tween never writes to a dead one.
  std::function<Label*()> get;
  if constexpr (std::is_base_of_v<engine::Component, Label>) {
    engine::Ref<Label> ref(&*label);
    get = [ref] { return ref.Get(); };
  } else {
    Label* raw = &*label;
    get = [raw] { return raw; };
  }
  get()->SetText(std::string());
  auto starts = std::make_shared<std::vector<size_t>>(utf8::CodePointStarts(context));
  const int length = static_cast<int>(starts->size());
  auto counter = std::make_shared<int>(0);
  auto text = std::make_shared<std::string>(std::move(context));
  engine::Tween tween = engine::Tweens::To(
      [counter] { return *counter; },
      [counter, get, starts, text](int n) {
        *counter = n;
        Label* l = get();
        if (!l) return;
        size_t bytes = n <= 0 ? 0 : n >= static_cast<int>(starts->size()) ? text->size() : (*starts)[static_cast<size_t>(n)];
        l->SetText(text->substr(0, bytes));
      },
      length, static_cast<float>(length) * speed);
  tween.SetUpdate(ignoreTimeScale);
  if constexpr (std::is_base_of_v<engine::Component, Label>) tween.SetTarget(static_cast<engine::Component*>(get()));
  return tween;
}

// Downloads a picture and calls `done` on the main thread with the texture, or
// with nullptr after one information line ("<error>, URL:<url>") when the
// request or the decoding fails.
void LoadTextureFromWeb(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done);

// A new texture of the same size (32-bit colour with mip levels) holding a
// readable copy of `source`'s pixels.
engine::Texture2D GetTextureReadable(const engine::Texture2D& source);
// A new, empty texture of the same size: RGBA32 without mip levels, no pixels copied.
engine::Texture2D ToTexture2D(const engine::Texture2D& texture);

}  // namespace Frinsel::ExtensionMethods
