/*
 * Downloads a picture over HTTP, decodes it and hands the texture to the caller; the current
 * loader is kept as a replaceable service.
 */
#include "core/ui/ImageLoader.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Services.h"

void HttpImageLoader::LoadImage(const std::string& url,
                                std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
  engine::PictureLimits limits = limits_;
  // The lambda holds its own copies of the address, limits and callback and does not capture the
  // loader, so replacing the loader meanwhile leaves the answer usable.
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

IImageLoader& ImageLoaders::Current() { return engine::Services::Current().Get<IImageLoader, HttpImageLoader>(); }
void ImageLoaders::Set(std::shared_ptr<IImageLoader> loader) {
  engine::Services::Current().Set<IImageLoader>(std::move(loader));
}
