#pragma once
// The fuzz targets: one function per parser of outside text. Each takes the
// raw input bytes, runs them through the parser the game uses, and checks what
// must hold beyond "no crash" (FUZZ_CHECK aborts with the reason). libFuzzer
// runs them in the clang fuzz build (scripts/fuzz); the replay program runs
// every corpus file through them in every build (CTest, fuzz_replay_<target>).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using TargetFn = void (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;
  TargetFn run;
};

// The targets (each in its <Name>Fuzz.cpp).
void ResourceText(const uint8_t* data, size_t size);
void LaunchUrl(const uint8_t* data, size_t size);
void LaunchOptions(const uint8_t* data, size_t size);
void Csv(const uint8_t* data, size_t size);
void SavedRecord(const uint8_t* data, size_t size);
void Base64Gzip(const uint8_t* data, size_t size);
void BackendReply(const uint8_t* data, size_t size);
void RichText(const uint8_t* data, size_t size);
void SkeletonData(const uint8_t* data, size_t size);
void ConfigAsset(const uint8_t* data, size_t size);
void BurgerDish(const uint8_t* data, size_t size);
void PizzaData(const uint8_t* data, size_t size);

// Every target, by the name of its corpus folder (tests/fuzz/corpus/<name>/).
const std::vector<Target>& Targets();
// The target of that name, or null.
TargetFn FindTarget(std::string_view name);

// Sets up what every target needs once: the game composed on one runtime
// (every layer's hooks and vocabulary), the log silenced unless
// GAME_FUZZ_LOG is set.
void Setup();

// Prints "fuzz check failed: <what> (<file>:<line>)" and aborts.
[[noreturn]] void Fail(const char* file, int line, const std::string& what);

}  // namespace fuzz

#define FUZZ_CHECK(cond, what)                                           \
  do {                                                                   \
    if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, std::string(what));    \
  } while (0)
