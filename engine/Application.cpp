/*
 * Holds the frame rate target and a count of unload requests in the current runtime's services,
 * and forwards each unload request to the clip and skeleton caches.
 */
#include "engine/Application.h"

#include "engine/AudioClip.h"
#include "engine/Services.h"
#include "engine/SkeletonData.h"

namespace engine {

namespace {
struct ApplicationState {
  int targetFrameRate = 0;
  int unloadRequests = 0;
};
ApplicationState& State() { return Services::Current().Get<ApplicationState>(); }
}  // namespace

void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps > 0 ? fps : 0; }
int Application::TargetFrameRate() { return State().targetFrameRate; }

void Application::UnloadUnusedAssets() {
  // Counted even when the caches drop nothing, so a change signals the request itself.
  ++State().unloadRequests;
  AudioClip::UnloadUnused();
  SkeletonData::UnloadUnused();
}
int Application::UnloadRequests() { return State().unloadRequests; }

}  // namespace engine
