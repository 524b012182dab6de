// The shipped program's entry point: the game over the SDL platform.
#include <SDL.h>

#include "game/startup.h"

int main(int argc, char* argv[]) {
    return zorv::SDL_main(argc, argv);
}
