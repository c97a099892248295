/*
 * Finds the asset root, reads text files below it and words the errors. ReadText and the LoadAsset
 * template both go through ReadFile, which checks the path before touching the disk and returns
 * each failure as a result with its own message.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// nlohmann's "[json.exception.type_error.302] type must be number, but is
// string" reads as "expected a number, got string", like our own errors.
std::string CleanJsonMessage(std::string message) {
  if (message.rfind("[json.exception.", 0) == 0) {
    if (auto end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
  }
  constexpr std::string_view kTypeMust = "type must be ";
  constexpr std::string_view kButIs = ", but is ";
  if (message.rfind(kTypeMust, 0) == 0) {
    if (auto but = message.find(kButIs); but != std::string::npos) {
      std::string wanted = message.substr(kTypeMust.size(), but - kTypeMust.size());
      std::string got = message.substr(but + kButIs.size());
      // Picks the article from the first letter: "array" gives "expected an array", "number" gives
      // "expected a number".
      bool vowel = !wanted.empty() && std::string_view("aeiou").find(wanted.front()) != std::string_view::npos;
      message = "expected " + std::string(vowel ? "an " : "a ") + wanted + ", got " + got;
    }
  }
  return message;
}

bool LeavesRoot(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return true;
  for (const auto& part : relative) {
    // Refused wherever it stands, so even "data/../data/x.json", which would end up inside the
    // root, fails.
    if (part == "..") return true;
  }
  return false;
}

}  // namespace

std::filesystem::path Assets::ResolveRoot(const std::optional<std::filesystem::path>& overrideDir) {
  // An empty override or an empty environment variable counts as not given and falls through to
  // the next choice.
  if (overrideDir && !overrideDir->empty()) return *overrideDir;
  if (const char* env = std::getenv("GAME_ASSETS"); env && *env) return std::filesystem::path(env);
  return std::filesystem::path(GAME_SOURCE_ASSETS);
}

std::string Assets::DescribeJsonError(std::string_view file, const JsonError& error) {
  std::string out(file);
  if (!error.Path().empty()) out += ": " + error.Path();
  out += ": " + CleanJsonMessage(error.Message());
  return out;
}

AssetResult<std::string> Assets::ReadText(std::string_view relativePath) const {
  return ReadFile(relativePath, relativePath);
}

// The label is what errors show: LoadAsset passes the bare file name while reading from "data/",
// and ReadText passes the path itself.
AssetResult<std::string> Assets::ReadFile(std::string_view relativePath, std::string_view label) const {
  using Result = AssetResult<std::string>;
  const std::filesystem::path relative{std::string(relativePath)};
  if (LeavesRoot(relative)) return Result::Failure(std::string(label) + ": not a path inside the asset folder");
  const std::filesystem::path full = root_ / relative;
  std::error_code ec;
  const auto status = std::filesystem::status(full, ec);
  // A missing file can set ec as well, so this test comes first to give it the plainer message.
  if (status.type() == std::filesystem::file_type::not_found) {
    return Result::Failure(std::string(label) + ": file not found (" + full.string() + ")");
  }
  if (ec) return Result::Failure(std::string(label) + ": cannot read " + full.string() + ": " + ec.message());
  if (!std::filesystem::is_regular_file(status)) {
    return Result::Failure(std::string(label) + ": not a file (" + full.string() + ")");
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) return Result::Failure(std::string(label) + ": cannot open " + full.string());
  std::ostringstream text;
  // An empty file inserts nothing and sets the stream's fail bit, yet str() still gives "", so it
  // counts as a success.
  text << in.rdbuf();
  return Result::Success(std::move(text).str());
}

}  // namespace engine
