/*
 * Gathers helpers for delays, random picks, timer text, time spans, object trees, packed numbers
 * and picture downloads. The random picks draw from engine::Random, while Rng() hands out a
 * separate generator. A few helpers return references to shared state: wait objects are cached for
 * the life of the process, and SplitNumber2 reuses one list in the current runtime's services.
 */
#include "core/ExtensionMethods.h"

#include "engine/PictureDecode.h"
#include "engine/Http.h"
#include "engine/Services.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/Random.h"
#include "engine/WallClock.h"

namespace Frinsel::ExtensionMethods {

namespace {
struct StackSlot {
  std::list<int> stack;
};
std::list<int>& Stack() { return engine::Services::Current().Get<StackSlot>().stack; }

// A point drawn uniformly inside the unit circle / sphere from the shared source.
engine::Vector2 InsideUnitCircle() {
  // Draws from the enclosing square until a point lands in the circle. (0.9, 0.9) has squared
  // length 1.62 and is drawn again; scaling it inward instead would crowd points toward the
  // diagonals.
  while (true) {
    engine::Vector2 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

engine::Vector3 InsideUnitSphere() {
  while (true) {
    engine::Vector3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                      engine::Random::Range(-1.0f, 1.0f));
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

// At least two digits, a minus sign before a negative number's digits.
std::string Two(long long v) {
  char buf[32];
  // The sign is written separately because the width in %02lld counts it: -5 would print as "-5",
  // not "-05".
  if (v < 0)
    std::snprintf(buf, sizeof buf, "-%02lld", -v);
  else
    std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

struct Clock3 {
  long long hours, minutes, seconds;
};
// Hours are not rolled into days, so 90000 seconds gives 25, 0, 0. Division truncates toward zero,
// so the parts of a negative count are negative or zero.
Clock3 Split(int secs) {
  long long s = secs;
  long long rest = s % 3600;
  return {s / 3600, rest / 60, rest % 60};
}
}  // namespace

// Both parameters are taken by value so that they live in the coroutine's own frame until the
// delay has passed.
engine::Routine IE_DelayedCall(float delay, std::function<void()> callback) {
  co_await Wait(delay);
  if (callback) callback();
}

engine::WaitSeconds& Wait(float time) {
  static std::map<float, engine::WaitSeconds> waits;
  // Callers asking for the same time share one object. Map nodes do not move when others are
  // inserted, so references handed out earlier stay valid.
  return waits.try_emplace(time, time).first->second;
}

engine::WaitRealSeconds& WaitRealTime(float time) {
  static std::map<float, engine::WaitRealSeconds> waits;
  return waits.try_emplace(time, time).first->second;
}

std::mt19937& Rng() {
  static std::mt19937 rng(static_cast<uint32_t>(engine::Clock::UtcNowMicros()));
  return rng;
}

int RandomSystem(std::vector<std::array<float, 2>>& lstRate) {
  if (lstRate.empty()) return 0;
  // Turns the weights into running totals inside the caller's list: 10, 30, 60 become 10, 40, 100.
  // A draw of 25 then picks the second entry, the first whose total exceeds it. The list must hold
  // plain weights again before another call.
  for (size_t i = 1; i < lstRate.size(); ++i) lstRate[i][1] = lstRate[i - 1][1] + lstRate[i][1];
  float r = engine::Random::Range(0.0f, lstRate.back()[1]);
  // The first entry remains the answer when no total exceeds the draw, as when every weight is
  // zero.
  const std::array<float, 2>* chosen = &lstRate.front();
  for (const auto& e : lstRate)
    if (e[1] > r) {
      chosen = &e;
      break;
    }
  float v = (*chosen)[0];
  // Converting a float outside the int range is undefined, so such values return 0; NaN fails the
  // comparison too.
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
  return static_cast<int>(v);
}

bool RandomResult_100Percent(int rate) { return rate >= engine::Random::Range(0, 100); }
bool RandomResult_1000(int rate) { return rate >= engine::Random::Range(0, 1000); }

engine::Vector2 GetRandomPos(float innerRadius, float outerRadius) {
  // Only the direction of the sample is kept; the distance is drawn separately between the two
  // radii.
  engine::Vector2 dir = InsideUnitCircle().Normalized();
  return dir * engine::Random::Range(innerRadius, outerRadius);
}

engine::Vector3 GetRandomPos3D(float innerRadius, float outerRadius) {
  engine::Vector3 dir = InsideUnitSphere().Normalized();
  return dir * engine::Random::Range(innerRadius, outerRadius);
}

std::string FormatTimer(int secs) {
  auto t = Split(secs);
  if (t.hours != 0) return Two(t.hours) + ":" + Two(t.minutes) + ":" + Two(t.seconds);
  return Two(t.minutes) + ":" + Two(t.seconds);
}

std::string FormatTimerChar(int secs) {
  auto t = Split(secs);
  if (t.hours != 0) return Two(t.hours) + "h" + Two(t.minutes) + "m" + Two(t.seconds) + "s";
  return Two(t.minutes) + "m" + Two(t.seconds) + "s";
}

// Leftover seconds are dropped, not rounded, so 59 gives "00m" and 3725 gives "01h02m".
std::string FormatTimerChar_ToMinutes(int secs) {
  auto t = Split(secs);
  if (t.hours != 0) return Two(t.hours) + "h" + Two(t.minutes) + "m";
  return Two(t.minutes) + "m";
}

std::string RemoveSpecialCharacter(std::string_view myString) {
  std::string out;
  out.reserve(myString.size());
  for (size_t pos = 0; pos < myString.size();) {
    // Works on whole code points, so an accented letter of several bytes becomes one dash, not one
    // per byte.
    char32_t c = utf8::Next(myString, pos);
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    out.push_back(keep ? static_cast<char>(c) : '-');
  }
  return out;
}

int GetSecondFromTimeSpan(TimeSpan timeSpan) {
  int64_t total = int64_t(timeSpan.Days()) * 86400 + int64_t(timeSpan.Hours()) * 3600 +
                  int64_t(timeSpan.Minutes()) * 60 + timeSpan.Seconds();
  return static_cast<int>(total);  // wraps like 32-bit arithmetic for spans beyond ~68 years
}

int GetSecondFromTime(const DateTime& preTime, const DateTime& curTime) {
  return GetSecondFromTimeSpan(curTime - preTime);
}

TimeSpan GetTimeSpanFromSecond(int second) {
  // For example, 90061 splits into 1 day, 1 hour, 1 minute and 1 second.
  int days = second / 86400;
  int rest = second % 86400;
  int hours = rest / 3600;
  rest %= 3600;
  return TimeSpan(days, hours, rest / 60, rest % 60);
}

int GetStartDayInWeek(int currentDay, int currentDayInWeek) {
  int day = currentDayInWeek;
  // Steps back one weekday for each day down to the 1st, wrapping from 0 to 6. The 10th on weekday
  // 3 takes nine steps and gives 1.
  for (int i = currentDay; i >= 2; --i) {
    --day;
    if (day < 0) day = 6;
  }
  return day;
}

int GetTheRestOfTheDay(const DateTime& curTime) {
  // The result runs from 86400 at midnight down to 1 at 23:59:59 and is never 0.
  return 86400 - (curTime.Hour() * 3600 + curTime.Minute() * 60 + curTime.Second());
}

engine::Vector3 GetQuaternionFromDirection(engine::Vector3 positionA, engine::Vector3 positionB) {
  engine::Vector3 forward = (positionB - positionA).Normalized();
  // Coinciding points have no direction, so the angles are all zero.
  if (forward.SqrMagnitude() == 0.0f) return {};
  // A target above gives a negative pitch. The clamp keeps rounding from pushing the value outside
  // the domain of asin, which would give NaN.
  float pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * engine::mathf::Rad2Deg;
  // Looking straight up or down leaves the yaw undefined, so it is fixed at 0. Otherwise +z is 0
  // degrees and +x is 90.
  float yaw = (forward.x == 0.0f && forward.z == 0.0f) ? 0.0f : std::atan2(forward.x, forward.z) * engine::mathf::Rad2Deg;
  return {pitch, yaw, 0.0f};
}

void BuildTransformList(std::vector<engine::GameObject*>& transforms, engine::GameObject* parent) {
  if (!parent) return;
  for (const auto& child : parent->children()) {
    // Skipping a destroyed child also skips everything beneath it.
    if (!child || child->IsDestroyed()) continue;
    // Each object is listed before its descendants, and the starting parent itself is left out.
    // The pointers do not own the objects.
    transforms.push_back(child.get());
    BuildTransformList(transforms, child.get());
  }
}

std::vector<engine::GameObject*> GetAllTransforms(engine::GameObject* parent) {
  std::vector<engine::GameObject*> out;
  BuildTransformList(out, parent);
  return out;
}

std::list<int>& SplitNumber2(int number) {
  auto& stack = Stack();
  // The list is shared, so this call overwrites what an earlier caller still refers to. 12345
  // yields 1, 23, 45; zero or a negative number leaves it empty.
  stack.clear();
  while (number > 0) {
    stack.push_front(number % 100);
    number /= 100;
  }
  return stack;
}

void GemDetail(int gem, int& type, int& status, int& right, int& bottom) {
  // The last three digits are separate fields and the rest is the type: 12345 gives type 12,
  // status 3, right 4, bottom 5.
  type = gem / 1000;
  status = gem % 1000 / 100;
  right = gem % 100 / 10;
  bottom = gem % 10;
}

void ClearLog() {}

void LoadTextureFromWeb(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
  // The callback holds its own copies of url and done, so it does not depend on this function's
  // arguments still existing when the response arrives.
  engine::HttpClient::Shared().DownloadBytes(url, [url, done = std::move(done)](const engine::HttpResponse& r) {
    if (!r.Succeeded()) {
      engine::Log::Info(r.ErrorText() + ", URL:" + url);
      if (done) done(nullptr);
      return;
    }
    std::string why;
    auto texture = engine::DecodePicture(r.body, engine::PictureLimits{}, &why);
    // A failed decode is logged and still reported, so done receives a null texture just as it
    // does for a failed download.
    if (!texture) engine::Log::Info(why + ", URL:" + url);
    if (done) done(std::move(texture));
  });
}

engine::Texture2D GetTextureReadable(const engine::Texture2D& source) {
  engine::Texture2D copy(source.width(), source.height(), true, engine::TextureFormat::RGBA32);
  copy.SetPixels32(source.GetPixels32());
  copy.Apply();
  return copy;
}

engine::Texture2D ToTexture2D(const engine::Texture2D& texture) {
  return engine::Texture2D(texture.width(), texture.height(), false, engine::TextureFormat::RGBA32);
}

}  // namespace Frinsel::ExtensionMethods
