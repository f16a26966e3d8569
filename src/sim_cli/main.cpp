// hibari2-sim: the headless runner. Plays the game's rules without windows.

#include <cstdio>

int main() {
  std::puts("hibari2-sim: not ready yet");
  return 0;
}
