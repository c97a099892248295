#pragma once
// Picture download for the sprite registry: an image loader fetches a picture
// by address and hands back its pixels. The default one downloads through the
// shared HTTP client and decodes PNG or JPEG with the engine's
// `engine::DecodePicture`, refusing pictures over the size limits; a failure
// is logged and calls nothing back.
#include <functional>
#include <memory>
#include <string>

#include "engine/PictureDecode.h"
#include "engine/Texture.h"

class IImageLoader {
 public:
  virtual ~IImageLoader() = default;
  // Runs `done` with the picture once it has arrived; never on failure.
  virtual void LoadImage(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) = 0;
};

class HttpImageLoader : public IImageLoader {
 public:
  explicit HttpImageLoader(engine::PictureLimits limits = {}) : limits_(limits) {}
  void LoadImage(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) override;

 private:
  engine::PictureLimits limits_;
};

class ImageLoaders {
 public:
  static IImageLoader& Current();
  // nullptr restores the HTTP loader.
  static void Set(std::shared_ptr<IImageLoader> loader);
};
