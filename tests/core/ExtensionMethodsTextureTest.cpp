#include <gtest/gtest.h>

#include "core/ExtensionMethods.h"

namespace ext = Frinsel::ExtensionMethods;

TEST(CoreExtensionTextures, ReadableCopyKeepsPixelsAndEmptyCopyKeepsOnlyTheSize) {
  engine::Texture2D src(4, 2, false);
  src.SetPixel(3, 1, {1, 0, 0, 1});
  engine::Texture2D copy = ext::GetTextureReadable(src);
  EXPECT_EQ(copy.width(), 4);
  EXPECT_EQ(copy.height(), 2);
  EXPECT_GT(copy.mipmapCount(), 1);
  EXPECT_EQ(copy.GetPixel(3, 1), (engine::Color{1, 0, 0, 1}));
  src.SetPixel(3, 1, {0, 1, 0, 1});
  EXPECT_EQ(copy.GetPixel(3, 1), (engine::Color{1, 0, 0, 1}));  // a copy, not a view

  engine::Texture2D empty = ext::ToTexture2D(src);
  EXPECT_EQ(empty.width(), 4);
  EXPECT_EQ(empty.mipmapCount(), 1);
  EXPECT_EQ(empty.format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(empty.GetPixel(3, 1).a, 0.0f);
}
