// The cooking-game executable (see game/run/GameRun.h).
#include "game/run/GameRun.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
