#pragma once
// A sprite's picture as pixels the game can read: the sprite's SVG drawn at
// its natural size (100 pixels per world unit) into a writable texture (float
// pixels, row 0 at the bottom), read once per key and kept. A runtime
// sprite gives its own texture. Works headless (no window or renderer); the
// pictures read are kept in the runtime's services.
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine::SpritePixels {

// Null (logged once) when the sprite is missing or cannot be drawn.
std::shared_ptr<const Texture2D> Read(const std::string& key);
// Forgets what was read (tests, asset root changes).
void ClearCache();

}  // namespace engine::SpritePixels
