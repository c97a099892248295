#pragma once
// The cooking-game program: parses the options and runs the game in a window
// (default), headless (--headless), or renders frames offscreen and writes the
// last one as PNG (--screenshot FILE). Returns the exit code: 0, 1 when the
// run failed (a start-up stopped by a malformed asset, no window), 2 for a bad
// command line.
int RunGame(int argc, const char* const* argv);
