/*
 * Remembers and logs each requested address and reports success without opening anything.
 */
#include "platform/Browser.h"

#include "engine/Log.h"

namespace platform {

bool LocalBrowser::OpenURL(const std::string& url) {
  opened_.push_back(url);
  engine::Log::Info("Browser: open " + url);
  return true;
}

}  // namespace platform
