// The vandoly executable: runs headless frames. Content loading arrives with
// the content module; until then it runs an empty world.
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/runtime/World.h"

int main(int argc, char** argv) {
  int frames = 120;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  engine::World world;
  world.createScene("Main");
  world.stepFrames(frames);
  std::cout << "Ran " << frames << " frames\n";
  return 0;
}
