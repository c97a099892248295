/*
 * Holds the compiled std::regex behind Impl; the three lookups run it and pass their match results
 * through Groups, which copies them into strings.
 */
#include "engine/Pattern.h"

#include <regex>

namespace engine {

struct Pattern::Impl {
  std::regex re;
};

namespace {
// Index 0 is the whole match. The copies matter because a smatch only points into the searched
// text.
std::vector<std::string> Groups(const std::smatch& m) {
  std::vector<std::string> groups;
  groups.reserve(m.size());
  for (size_t i = 0; i < m.size(); ++i) groups.push_back(m[i].str());
  return groups;
}
}  // namespace

Pattern::Pattern(const std::string& expression) : impl_(std::make_unique<Impl>(Impl{std::regex(expression)})) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Pattern::~Pattern() = default;

bool Pattern::Match(const std::string& text, std::vector<std::string>& groups) const {
  std::smatch m;
  if (!std::regex_match(text, m, impl_->re)) return false;
  // Reached only on a match, so a failed call leaves the caller's groups untouched.
  groups = Groups(m);
  return true;
}

bool Pattern::Search(const std::string& text, std::vector<std::string>& groups) const {
  std::smatch m;
  if (!std::regex_search(text, m, impl_->re)) return false;
  groups = Groups(m);
  return true;
}

std::vector<std::vector<std::string>> Pattern::FindAll(const std::string& text) const {
  std::vector<std::vector<std::string>> all;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), impl_->re); it != std::sregex_iterator(); ++it)
    all.push_back(Groups(*it));
  return all;
}

}  // namespace engine
