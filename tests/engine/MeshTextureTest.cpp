/*
 * Checks how meshes are joined and how textures store their pixels. Joining shifts the second
 * mesh's indices and fills in colours or uvs that one side lacks, so the result stays valid.
 * Textures ignore or refuse writes that do not fit, and a float texture keeps exact values while
 * its 8-bit copy is produced when asked for.
 */
#include <gtest/gtest.h>

#include "engine/Mesh.h"
#include "engine/Texture.h"

using engine::Color;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;
namespace Mesh = engine::Mesh;

namespace {

// A right triangle of area 0.5. Its optional colours are black so that the white used as filler
// can be told from them.
MeshData Tri(bool colours) {
  MeshData m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.triangles = {0, 1, 2};
  if (colours) m.colors = {Color::black(), Color::black(), Color::black()};
  return m;
}

TEST(EngineMesh, CombineShiftsIndicesAndMovesTheSecondMesh) {
  const MeshData a = Tri(false), b = Tri(false);
  const MeshData c = Mesh::Combine(a, b, {2, 3, 0});
  ASSERT_TRUE(Mesh::IsValid(c));
  EXPECT_EQ(c.vertices.size(), 6u);
  // The second mesh's 0, 1, 2 move up by the first mesh's 3 vertices. Its last vertex (0, 1, 0)
  // plus the offset (2, 3, 0) gives (2, 4, 0).
  EXPECT_EQ(c.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(c.vertices[3], (Vector3{2, 3, 0}));
  EXPECT_EQ(c.vertices[5], (Vector3{2, 4, 0}));
  EXPECT_FLOAT_EQ(Mesh::Area2D(c), 1.0f);
  EXPECT_EQ(a.vertices.size(), 3u);  // operands unchanged
}

TEST(EngineMesh, ColoursAndUvsAreFilledWhenOnlyOneSideHasThem) {
  MeshData a = Tri(false);
  Mesh::Append(a, Tri(true));
  ASSERT_TRUE(Mesh::IsValid(a));
  ASSERT_EQ(a.colors.size(), 6u);
  // Vertices 0 to 2 had no colours and are filled with white; 3 to 5 came with black.
  EXPECT_EQ(a.colors[0], Color::white());
  EXPECT_EQ(a.colors[4], Color::black());
  EXPECT_TRUE(a.uvs.empty());

  MeshData b = Tri(true);
  MeshData withUv = Tri(false);
  withUv.uvs = {{0, 0}, {1, 0}, {0, 1}};
  Mesh::Append(b, withUv);
  ASSERT_TRUE(Mesh::IsValid(b));
  EXPECT_EQ(b.colors[5], Color::white());
  // Here the receiving mesh lacks uvs, so its own three vertices get zero, and index 4 is the
  // second vertex of withUv.
  EXPECT_EQ(b.uvs[0], Vector2{});
  EXPECT_EQ(b.uvs[4], (Vector2{1, 0}));
}

TEST(EngineMesh, ValidityAndEmptiness) {
  EXPECT_TRUE(Mesh::Empty(MeshData{}));
  EXPECT_TRUE(Mesh::IsValid(MeshData{}));
  MeshData bad = Tri(false);
  // With three vertices the highest legal index is 2.
  bad.triangles = {0, 1, 3};
  EXPECT_FALSE(Mesh::IsValid(bad));
  bad = Tri(false);
  // Colours must be absent or match the vertex count; one for three vertices is invalid.
  bad.colors = {Color::white()};
  EXPECT_FALSE(Mesh::IsValid(bad));
}

TEST(EngineTexture, PixelsAndMips) {
  engine::Texture2D t(512, 256);
  // The longer side decides: halving 512 down to 1 gives 10 levels, where 256 alone would give 9.
  EXPECT_EQ(t.mipmapCount(), 10);
  EXPECT_EQ(engine::Texture2D(4, 4, false).mipmapCount(), 1);
  t.SetPixel(3, 2, {1, 0, 0, 1});
  EXPECT_EQ(t.GetPixel(3, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(t.GetPixel(-1, 0), Color::clear());
  t.SetPixel(9999, 0, Color::white());  // ignored
  EXPECT_EQ(t.GetPixels32().size(), 512u * 256u);
  std::vector<engine::Color32> wrong(3);
  // Three pixels do not fit a 512 by 256 texture, so the call changes nothing.
  t.SetPixels32(wrong);
  EXPECT_EQ(t.GetPixel(3, 2), Color(1, 0, 0, 1));
}

TEST(EngineTexture, AWritableTextureKeepsExactFloatsAndMakesItsUploadCopyOnDemand) {
  engine::Texture2D t(4, 2, false, engine::TextureFormat::RGBAFloat);
  ASSERT_TRUE(t.writable());
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear()) << "starts transparent";
  t.SetPixel(1, 1, {0.3f, 0.6f, 0.953125f, 0.25f});
  EXPECT_EQ(t.GetPixel(1, 1), Color(0.3f, 0.6f, 0.953125f, 0.25f)) << "what was written, not 8 bits of it";
  t.SetPixel(4, 0, Color::white());  // outside: ignored
  EXPECT_EQ(t.GetPixel(-1, 1), Color::clear());
  const auto& bytes = t.GetPixels32();
  ASSERT_EQ(bytes.size(), 8u);
  // Row 1, column 1 at width 4 is index 5. Each channel is scaled by 255 and rounded: 0.3 gives
  // 76.5 and so 77, 0.25 gives 63.75 and so 64.
  EXPECT_EQ(bytes[1 * 4 + 1], (engine::Color32{77, 153, 243, 64}));
  t.FloatPixelsForWrite()[0] = Color::white();
  EXPECT_EQ(t.GetPixels32()[0], (engine::Color32{255, 255, 255, 255})) << "the copy follows in-place writes";

  EXPECT_FALSE(t.SetPixels(std::vector<Color>(3, Color::white()))) << "another size is refused";
  EXPECT_EQ(t.GetPixel(1, 1).a, 0.25f);
  EXPECT_TRUE(t.SetPixels(std::vector<Color>(8, Color(0, 0, 0, 0.5f))));
  EXPECT_EQ(t.GetPixels()[7].a, 0.5f);
  t.Fill(Color::black());
  EXPECT_EQ(t.FloatPixels()[3], Color::black());

  // Compared with the count before, so the test does not depend on where counting starts.
  const int before = t.applyCount();
  t.Apply();
  EXPECT_EQ(t.applyCount(), before + 1) << "the renderer re-uploads on a new count";
  engine::Texture2D bytesOnly(2, 2, false);
  EXPECT_TRUE(bytesOnly.FloatPixels().empty()) << "an 8-bit texture has no float pixels";
}

}  // namespace
