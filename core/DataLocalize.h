#pragma once
// The localization asset: where the published translation sheet lives and a
// dictionary of texts.
#include <map>
#include <string>

#include "engine/JsonFwd.h"

namespace Quelt {

struct DataLocalize {
  std::string localizeUrl;
  std::map<std::string, std::string> dicLocalize;
  JSON_RECORD_DECL(DataLocalize)
};

}  // namespace Quelt
