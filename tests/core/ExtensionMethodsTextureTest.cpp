/*
 * Checks the texture helpers on in-memory textures and, for web loading, against a loopback HTTP
 * server. A web load answers through a callback while the runtime is stepped, so the test starts
 * the load, steps until the callback has set a flag, and then looks at the result. A served
 * picture must arrive as a texture; a missing path must give null and one log line.
 */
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
  // Changing the source after the copy shows that the two do not share pixel storage.
  src.SetPixel(3, 1, {0, 1, 0, 1});
  EXPECT_EQ(copy.GetPixel(3, 1), (engine::Color{1, 0, 0, 1}));  // a copy, not a view

  engine::Texture2D empty = ext::ToTexture2D(src);
  EXPECT_EQ(empty.width(), 4);
  EXPECT_EQ(empty.mipmapCount(), 1);
  EXPECT_EQ(empty.format(), engine::TextureFormat::RGBA32);
  // The source pixel has alpha 1 at this point, so alpha 0 shows that its pixels did not come
  // across.
  EXPECT_EQ(empty.GetPixel(3, 1).a, 0.0f);
}

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "tests/support/core/LocalBackend.h"
#include "tests/support/engine/LocalHttpServer.h"

namespace {
// Frames step instantly headless; give the loopback server real time to answer.
bool StepUntil(engine::Runtime& rt, const std::function<bool()>& done) {
  // Each round sleeps 1 ms, so a load that gets no answer ends the wait after 5000 rounds, at
  // least 5 seconds, instead of hanging.
  for (int i = 0; i < 5000 && !done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rt.Step();
  }
  return done();
}
}  // namespace

TEST(CoreExtensionTextures, LoadTextureFromWebGivesThePictureOrNoneWithOneLine) {
  engine::Runtime rt;
  testsupport::LocalHttpServer server;
  server.On("GET", "/pic.png", [](const testsupport::ServerRequest&) {
    return testsupport::ServerReply::Bytes(testsupport::LocalBackend::PngBytes(), "image/png");
  });
  std::shared_ptr<engine::Texture2D> got;
  bool answered = false;
  ext::LoadTextureFromWeb(server.BaseUrl() + "/pic.png", [&](std::shared_ptr<engine::Texture2D> t) {
    got = std::move(t);
    answered = true;
  });
  ASSERT_TRUE(StepUntil(rt, [&] { return answered; }));
  ASSERT_TRUE(got);
  EXPECT_GT(got->width(), 0);

  engine::LogCapture cap;
  answered = false;
  // Starts from a non-null texture, so the null check below proves that the callback handed over
  // null.
  got = std::make_shared<engine::Texture2D>(1, 1);
  const std::string missing = server.BaseUrl() + "/missing.png";
  ext::LoadTextureFromWeb(missing, [&](std::shared_ptr<engine::Texture2D> t) {
    got = std::move(t);
    answered = true;
  });
  ASSERT_TRUE(StepUntil(rt, [&] { return answered; }));
  EXPECT_FALSE(got);
  ASSERT_EQ(cap.Lines().size(), 1u);
  EXPECT_NE(cap.Lines()[0].text.find(", URL:" + missing), std::string::npos);
}
