#pragma once
// A regular expression (std::regex, ECMAScript grammar) compiled once. The
// regex library is heavy to compile, so it is instantiated in Pattern.cpp only.
//
//   static const engine::Pattern pattern(R"((\w+):\s*(\d+))");
//   std::vector<std::string> groups;
//   if (pattern.Search(text, groups)) use(groups[1], groups[2]);
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Pattern {
 public:
  // Throws std::regex_error on a malformed expression.
  explicit Pattern(const std::string& expression);
  ~Pattern();
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // The whole text matches; `groups` gets the match and each group (an
  // unmatched group as empty text).
  bool Match(const std::string& text, std::vector<std::string>& groups) const;
  // The first match anywhere in the text, as Match.
  bool Search(const std::string& text, std::vector<std::string>& groups) const;
  // Every match in order, each as Match's groups.
  std::vector<std::vector<std::string>> FindAll(const std::string& text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
