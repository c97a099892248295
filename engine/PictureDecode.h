#pragma once
// Picture decoding: PNG or JPEG bytes into an RGBA texture, refusing pictures
// over the size limits before any pixel is decoded (SDL2_image underneath;
// works headless).
#include <cstddef>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

struct PictureLimits {
  size_t maxBytes = 4u * 1024u * 1024u;
  int maxWidth = 2048;
  int maxHeight = 2048;
};

// Decodes PNG or JPEG bytes into an RGBA texture (row 0 at the bottom); nullptr with
// `why` set when the bytes are not such a picture or exceed the limits.
std::shared_ptr<Texture2D> DecodePicture(const std::string& bytes, const PictureLimits& limits, std::string* why);

}  // namespace engine
