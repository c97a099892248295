#pragma once
// What the game asks of the front end: the frame rate the window loop paces
// itself to, and when to drop the assets nothing uses any more. The state
// belongs to the current runtime's services (a fresh runtime: as fast as it
// can, no request yet).
namespace engine {

class Application {
 public:
  // Frames per second the window loop aims at; 0 (or less): as fast as it can.
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  // Drops the cached assets nothing holds (sound clips, skeletons) and counts
  // the request; the front end drops its textures the last frame did not draw
  // when UnloadRequests() changes.
  static void UnloadUnusedAssets();
  static int UnloadRequests();
};

}  // namespace engine
