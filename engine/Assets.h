#pragma once
// Configuration assets: JSON files under <asset root>/data/, one per asset and
// named after it ("DataBurgerIngredient.json"), read into records declared
// with JSON_RECORD_DECL (engine/JsonFwd.h). Loading never throws: a result holds the record or an
// error naming the file and the member at fault
// ("DataCustomer.json: customers[3].patience: expected a number, got string").
//
// An asset type may reject values that would break the game by declaring
//   static std::optional<std::string> Validate(const T&);
// returning the entry and the problem ("customers[2].patience: must be above 0");
// the loader puts the file name in front.
#include <concepts>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/JsonFwd.h"

namespace engine {

// A loaded value, or the text of what went wrong.
template <typename T>
class AssetResult {
 public:
  static AssetResult Success(T value) { return AssetResult(std::in_place_index<0>, std::move(value)); }
  static AssetResult Failure(std::string error) { return AssetResult(std::in_place_index<1>, std::move(error)); }

  bool Ok() const { return v_.index() == 0; }
  explicit operator bool() const { return Ok(); }
  // Only on success.
  const T& Value() const& { return std::get<0>(v_); }
  T& Value() & { return std::get<0>(v_); }
  T&& Value() && { return std::get<0>(std::move(v_)); }
  const T& operator*() const& { return Value(); }
  const T* operator->() const { return &Value(); }
  // Empty on success.
  const std::string& Error() const {
    static const std::string none;
    return Ok() ? none : std::get<1>(v_);
  }

 private:
  template <size_t I, typename V>
  AssetResult(std::in_place_index_t<I> i, V&& v) : v_(i, std::forward<V>(v)) {}
  std::variant<T, std::string> v_;
};

template <typename T>
concept ValidatedAsset = requires(const T& asset) {
  { T::Validate(asset) } -> std::convertible_to<std::optional<std::string>>;
};

class Assets {
 public:
  // The asset root: `overrideDir` (the --assets option) when given and not
  // empty, else $GAME_ASSETS when set, else the source tree's assets folder.
  static std::filesystem::path ResolveRoot(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);

  explicit Assets(std::filesystem::path root = ResolveRoot()) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  // The whole text of a file under the root, given as a relative path
  // ("data/DataCustomer.json", "localization/terms.csv"). Paths that leave the
  // root are refused.
  AssetResult<std::string> ReadText(std::string_view relativePath) const;

  // Reads data/<name>.json into T, then runs T::Validate when T declares it.
  template <typename T>
  AssetResult<T> LoadAsset(std::string_view name) const;
  // The same for the text of `file` (named in errors).
  template <typename T>
  static AssetResult<T> ParseAsset(std::string_view file, const std::string& text);

  // The text for a JSON error: "<file>: <member path>: <message>".
  static std::string DescribeJsonError(std::string_view file, const JsonError& error);

 private:
  AssetResult<std::string> ReadFile(std::string_view relativePath, std::string_view label) const;

  std::filesystem::path root_;
};

template <typename T>
AssetResult<T> Assets::LoadAsset(std::string_view name) const {
  std::string file(name);
  file += ".json";
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    return AssetResult<T>::Failure(file + ": not a valid asset name");
  }
  AssetResult<std::string> text = ReadFile("data/" + file, file);
  if (!text) return AssetResult<T>::Failure(text.Error());
  return ParseAsset<T>(file, text.Value());
}

template <typename T>
AssetResult<T> Assets::ParseAsset(std::string_view file, const std::string& text) {
  const std::string name(file);
  try {
    T value{};
    RecordFromJsonText(text, value);
    if constexpr (ValidatedAsset<T>) {
      std::optional<std::string> problem = T::Validate(std::as_const(value));
      if (problem) return AssetResult<T>::Failure(name + ": " + *problem);
    }
    return AssetResult<T>::Success(std::move(value));
  } catch (const JsonError& e) {
    return AssetResult<T>::Failure(DescribeJsonError(name, e));
  } catch (const std::exception& e) {
    return AssetResult<T>::Failure(name + ": " + e.what());
  }
}

}  // namespace engine
