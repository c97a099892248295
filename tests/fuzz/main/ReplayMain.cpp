// Runs corpus files through a fuzz target without libFuzzer, so every build
// (and CTest) replays every corpus:
//   fuzz-replay <target> <file or folder>...   every file, folders in name order
//   fuzz-replay --list                         the targets' names
// Each input is copied into a buffer of exactly its size, so a read past it is
// caught by AddressSanitizer. Exits 1 when a folder is missing or no input was
// found; a failed check or a sanitizer report aborts.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void Run(fuzz::TargetFn target, const std::vector<char>& bytes) {
  // new[] of the exact size (not a vector, whose capacity may be larger).
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), buffer.get());
  target(buffer.get(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const fuzz::Target& t : fuzz::Targets()) std::printf("%s\n", t.name);
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz-replay <target> <file or folder>...  |  fuzz-replay --list\n");
    return 2;
  }
  fuzz::TargetFn target = fuzz::FindTarget(argv[1]);
  if (!target) {
    std::fprintf(stderr, "no fuzz target named %s (fuzz-replay --list)\n", argv[1]);
    return 2;
  }
  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    const fs::path arg(argv[i]);
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      std::vector<fs::path> inDir;
      for (const auto& entry : fs::directory_iterator(arg, ec))
        if (entry.is_regular_file()) inDir.push_back(entry.path());
      std::sort(inDir.begin(), inDir.end());
      files.insert(files.end(), inDir.begin(), inDir.end());
    } else if (fs::is_regular_file(arg, ec)) {
      files.push_back(arg);
    } else {
      std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
      return 1;
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "no input for %s\n", argv[1]);
    return 1;
  }
  fuzz::Setup();
  for (const fs::path& file : files) {
    std::vector<char> bytes;
    if (!ReadFile(file, bytes)) {
      std::fprintf(stderr, "%s: cannot read\n", file.string().c_str());
      return 1;
    }
    std::printf("%s\n", file.filename().string().c_str());
    std::fflush(stdout);
    Run(target, bytes);
  }
  std::printf("%s: %zu inputs replayed\n", argv[1], files.size());
  return 0;
}
