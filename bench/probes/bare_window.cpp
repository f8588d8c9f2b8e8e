// The least that shows something: an SDL window with a GLES context, and one triangle in it.
#include <GLES2/gl2.h>
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes apply to windows and contexts created later, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    // The failing exit status makes Probe in game_bench.cpp throw instead of using the figure.
    if (!SDL_GL_CreateContext(window)) return EXIT_FAILURE;

    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec4 corner; void main() { gl_Position = corner; }");
    attach(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0); }");
    glLinkProgram(program);
    glUseProgram(program);

    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, 0, 1};
    // GL keeps only the pointer and reads the corners at the draw call, so the array must live
    // until then.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Nothing here prints. Linked with exit_on_first_frame.cpp, this call reports the memory and
    // ends the process.
    SDL_GL_SwapWindow(window);
}
