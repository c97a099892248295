#include <cstdio>
int main() { std::puts("cooking-game"); return 0; }
