/*
 * Encodes small PNGs in memory and checks that DecodePicture returns their size and pixels, or no
 * texture plus a reason when the input is malformed or over a limit.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/PictureDecode.h"
#include "engine/Texture.h"

namespace {

std::string PngBytes(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
  std::string out;
  // Raw pixel size plus 4096 spare bytes, so that PNG headers fit even for a tiny picture.
  std::vector<unsigned char> buf(size_t(w) * size_t(h) * 4 + 4096);
  SDL_RWops* mem = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  // The 0 leaves the stream open, because its position afterwards is the encoded length and must
  // be read before closing.
  IMG_SavePNG_RW(s, mem, 0);
  Sint64 len = SDL_RWtell(mem);
  SDL_RWclose(mem);
  SDL_FreeSurface(s);
  out.assign(reinterpret_cast<char*>(buf.data()), size_t(len));
  return out;
}

TEST(PictureDecode, DecodesAPngAndRefusesBadOrOversizedPictures) {
  engine::PictureLimits limits;
  limits.maxWidth = 64;
  limits.maxHeight = 64;
  std::string why;
  auto tex = engine::DecodePicture(PngBytes(8, 4), limits, &why);
  ASSERT_TRUE(tex) << why;
  EXPECT_EQ(tex->width(), 8);
  EXPECT_EQ(tex->height(), 4);
  EXPECT_EQ(tex->GetPixels32()[0], (engine::Color32{200, 100, 50, 255}));

  EXPECT_FALSE(engine::DecodePicture(PngBytes(65, 4), limits, &why));
  EXPECT_NE(why.find("over the limit"), std::string::npos);
  EXPECT_FALSE(engine::DecodePicture("<html>not found</html>", limits, &why));
  EXPECT_NE(why.find("not a PNG or JPEG"), std::string::npos);
  // 40 bytes keep the PNG signature and header chunk, 33 bytes together, but cut off the picture
  // data.
  std::string truncated = PngBytes(8, 8).substr(0, 40);
  EXPECT_FALSE(engine::DecodePicture(truncated, limits, &why));
  limits.maxBytes = 10;
  // The same picture decoded above, so the byte limit alone causes this refusal.
  EXPECT_FALSE(engine::DecodePicture(PngBytes(8, 4), limits, &why));
  EXPECT_FALSE(engine::DecodePicture("", limits, &why));
}

}  // namespace
