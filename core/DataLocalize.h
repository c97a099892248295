#pragma once
// The localization asset: where the published translation sheet lives and a
// dictionary of texts.
#include <map>
#include <string>

#include "engine/Json.h"

namespace Quelt {

struct DataLocalize {
  std::string localizeUrl;
  std::map<std::string, std::string> dicLocalize;
  JSON_RECORD(DataLocalize, localizeUrl, dicLocalize)
};

}  // namespace Quelt
