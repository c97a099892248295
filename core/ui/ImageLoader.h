#pragma once
// Picture download for the sprite registry: an image loader fetches a picture
// by address and hands back its pixels. The default one downloads through the
// shared HTTP client and decodes PNG or JPEG with SDL2_image, refusing
// pictures over the size limits; a failure is logged and calls nothing back.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/Texture.h"

struct PictureLimits {
  size_t maxBytes = 4u * 1024u * 1024u;
  int maxWidth = 2048;
  int maxHeight = 2048;
};

class IImageLoader {
 public:
  virtual ~IImageLoader() = default;
  // Runs `done` with the picture once it has arrived; never on failure.
  virtual void LoadImage(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) = 0;
};

class HttpImageLoader : public IImageLoader {
 public:
  explicit HttpImageLoader(PictureLimits limits = {}) : limits_(limits) {}
  void LoadImage(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) override;

 private:
  PictureLimits limits_;
};

// Decodes PNG or JPEG bytes into an RGBA texture (row 0 at the bottom); nullptr with
// `why` set when the bytes are not such a picture or exceed the limits.
std::shared_ptr<engine::Texture2D> DecodePicture(const std::string& bytes, const PictureLimits& limits,
                                                      std::string* why);

class ImageLoaders {
 public:
  static IImageLoader& Current();
  // nullptr restores the HTTP loader.
  static void Set(std::shared_ptr<IImageLoader> loader);
};
