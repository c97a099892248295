// maze: generates a grid maze and lets you walk it in a window.
//   maze [--size N] [--seed S] [--frames N]
// Arrow keys (one step per 0.1 s) or WASD (one step per frame) move the start
// marker; R makes a new maze; Esc quits. --frames stops after N frames.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Runtime.h"
#include "tools/maze/MapGenerator.h"

namespace {

// Only sets the renderer's draw colour, so it must run right before the fill that uses it. Types
// other than the four named here are drawn amber.
void Fill(SDL_Renderer* r, ENodeType t) {
  switch (t) {
    case ENodeType::Wall: SDL_SetRenderDrawColor(r, 70, 52, 40, 255); break;
    case ENodeType::Empty: SDL_SetRenderDrawColor(r, 240, 226, 196, 255); break;
    case ENodeType::Start: SDL_SetRenderDrawColor(r, 76, 175, 80, 255); break;
    case ENodeType::End: SDL_SetRenderDrawColor(r, 229, 83, 60, 255); break;
    default: SDL_SetRenderDrawColor(r, 250, 200, 60, 255); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int size = 15;
  unsigned seed = 0;
  bool seeded = false;
  // Negative means no limit. With --frames 0 the window opens and closes again without drawing a
  // frame.
  long long frames = -1;
  // An option that comes last without its value matches none of the first three branches, so it
  // ends in the usage text like an unknown one.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) size = std::atoi(argv[++i]);
    else if (a == "--seed" && i + 1 < argc) { seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10)); seeded = true; }
    else if (a == "--frames" && i + 1 < argc) frames = std::atoll(argv[++i]);
    else {
      std::fprintf(stderr, "usage: maze [--size N] [--seed S] [--frames N]\n");
      return 2;
    }
  }
  if (size > 200) {
    std::fprintf(stderr, "maze: --size must be at most 200\n");
    return 2;
  }

  engine::RuntimeOptions options;
  options.seed = seeded ? seed : static_cast<unsigned>(SDL_GetTicks() ^ 0x9E3779B9u);
  engine::Runtime rt(options);
  auto* go = engine::GameObject::Create("Maze");
  auto* maze = go->AddComponent<MapGenerator>();
  go->AddComponent<TileDrawer>();
  maze->GenerateMaze(size, 0.0f, 0.0f);
  if (maze->dicNodeGenerated.empty()) return 1;

  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "maze: SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  // Size 15 gives 40-pixel cells and a 600-pixel window. Above 75 the division drops below 8 and
  // the floor takes over, so the window grows instead: size 200 makes it 1600 pixels wide.
  const int cell = std::max(8, 600 / size);
  SDL_Window* window = SDL_CreateWindow("Maze", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cell * size,
                                        cell * size, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "maze: no window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }

  // SDL owns this array and updates it in place as events are pumped, so the lambda can keep the
  // pointer and still read current keys.
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  maze->isKeyHeld = [keys](MazeKey k) {
    switch (k) {
      case MazeKey::A: return keys[SDL_SCANCODE_A] != 0;
      case MazeKey::D: return keys[SDL_SCANCODE_D] != 0;
      case MazeKey::W: return keys[SDL_SCANCODE_W] != 0;
      case MazeKey::S: return keys[SDL_SCANCODE_S] != 0;
      case MazeKey::LeftArrow: return keys[SDL_SCANCODE_LEFT] != 0;
      case MazeKey::RightArrow: return keys[SDL_SCANCODE_RIGHT] != 0;
      case MazeKey::UpArrow: return keys[SDL_SCANCODE_UP] != 0;
      case MazeKey::DownArrow: return keys[SDL_SCANCODE_DOWN] != 0;
    }
    return false;
  };

  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  for (long long frame = 0; running && (frames < 0 || frame < frames); ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) running = false;
      // The repeat test makes holding R count as one press; otherwise a new maze would appear with
      // each key repeat.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_r && !e.key.repeat) maze->GenerateMaze(size, 0.0f, 0.0f);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    // Runs after the event loop, so the key state is fresh, and before drawing, so the picture
    // shows the map as this step left it.
    rt.Step(dt);

    SDL_SetRenderDrawColor(renderer, 30, 24, 20, 255);
    SDL_RenderClear(renderer);
    // Each cell leaves a one-pixel border of background. At size 15, node (0, 0) becomes a
    // 38-pixel square at x 1, y 561.
    for (const auto& [pos, type] : maze->dicNodeGenerated) {
      Fill(renderer, type);
      // Row 0 at the bottom of the window.
      const SDL_Rect r{pos.x * cell + 1, (size - 1 - pos.y) * cell + 1, cell - 2, cell - 2};
      SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderPresent(renderer);
    // Limits the loop to about 60 frames a second, and so also sets the pace of the
    // one-step-per-frame WASD movement.
    SDL_Delay(16);
  }

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
