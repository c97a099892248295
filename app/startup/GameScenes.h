#pragma once
// The application frame's scenes: the first scene ("Splash", with the logo,
// the scene helper, the loading panel and the UI event system, all kept
// alive), "Loading Scene" (the game manager and the service managers, kept
// alive; a reload's copies remove themselves), and plain shells for
// "Main UI", "Burger Scene" and "Pizza Scene" that the home screen and the
// kitchens replace with their own builders.
#include <string>

namespace engine {
class Runtime;
}

inline constexpr const char* kFirstScene = "Splash";

void RegisterAppScenes(engine::Runtime& rt);
