// Linked into a program, this prints its memory and ends it as soon as it has drawn its first frame.
#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "memory.h"

extern "C" void SDL_GL_SwapWindow(SDL_Window*) {
    glFinish();
    PrintMemory("VmRSS:");
    std::_Exit(EXIT_SUCCESS);
}
