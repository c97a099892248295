#include "core/ui/ImageLoader.h"

#include "engine/Http.h"
#include "engine/Log.h"

namespace {

std::shared_ptr<IImageLoader>& Slot() {
  static std::shared_ptr<IImageLoader> slot = std::make_shared<HttpImageLoader>();
  return slot;
}

}  // namespace

void HttpImageLoader::LoadImage(const std::string& url,
                                std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
  engine::PictureLimits limits = limits_;
  engine::HttpClient::Shared().DownloadBytes(url, [url, limits, done = std::move(done)](const engine::HttpResponse& r) {
    if (!r.Succeeded()) {
      engine::Log::Error("LoadImage " + url + ": " + r.ErrorText());
      return;
    }
    std::string why;
    auto tex = engine::DecodePicture(r.body, limits, &why);
    if (!tex) {
      engine::Log::Error("LoadImage " + url + ": " + why);
      return;
    }
    if (done) done(std::move(tex));
  });
}

IImageLoader& ImageLoaders::Current() { return *Slot(); }
void ImageLoaders::Set(std::shared_ptr<IImageLoader> loader) {
  Slot() = loader ? std::move(loader) : std::make_shared<HttpImageLoader>();
}
