/*
 * Turns a draw list into OpenGL calls. `render` uploads all the vertices at once and walks the
 * batches in order, changing program and clip where they differ from the batch before. One fixed
 * index buffer, filled by the constructor, serves every call; the attribute pointers move instead.
 * Programs are linked on first use and kept until the renderer goes. OpenGL state is left as the
 * last batch set it, so `render` first resets what would disturb the clearing.
 */
#include "engine/renderer.h"

#include <GLES2/gl2.h>

#include "engine/assets.h"
#include "lib/log.h"

namespace engine {
namespace {

constexpr size_t kMostQuadsPerCall = 16384;  // What 16-bit indices can reach.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexturePoint = 2 };

// Maps the design size to -1 up to 1: at a width of 640, an x of 160 becomes -0.5.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_designSize;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Goes before each fragment source, which can use these names without declaring them. `u_texture`
// is not set anywhere here and so keeps its initial 0, the first texture unit.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

constexpr const char* kPlainSource = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";

// A source that does not compile shows up as a failed link in `linkProgram`. Deleting the shader
// here just marks it; it lives on while the program has it attached.
void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const std::string& fragment_source) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentPrelude + fragment_source);
    // Locations take effect at linking, so they must be bound before it. Being the same in every
    // program, they let `render` enable the attributes once.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexturePoint, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The handle is returned even so, and `programFor` keeps it, so the problem is logged once and
    // not every frame.
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        VQLib::LogProblem("a shader does not link: {}", reason);
    }
    return program;
}

// Makes index 0 mean the first corner of `quad`, since OpenGL ES 2.0 has no base vertex for
// indexed drawing. The offsets count from the start of the bound array buffer, so `vertex_buffer_`
// must be bound.
void pointAtQuad(size_t quad) {
    using Vertex = DrawList::Vertex;
    const auto at = [quad](size_t field) { return reinterpret_cast<const void*>(quad * 4 * sizeof(Vertex) + field); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texture_point)));
}

// Design units become pixels by the scale of the width, used for both directions. With a design
// width of 640 and a viewport 1280 wide at 100, a clip from 10 to 20 becomes 120 to 140. The edges
// are rounded before the subtraction, so clips that touch still share an edge.
void applyClip(const Rect& clip, Size design_size, const Rect& viewport) {
    if (clip.size == design_size) return glDisable(GL_SCISSOR_TEST);
    const float scale = viewport.size.width / design_size.width;
    const GLint left = std::lround(viewport.left() + clip.left() * scale);
    const GLint bottom = std::lround(viewport.bottom() + clip.bottom() * scale);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::lround(viewport.left() + clip.right() * scale) - left,
              std::lround(viewport.bottom() + clip.top() * scale) - bottom);
}

// A pixel's stencil value is the number of clipping nodes that it is inside of.
void applyStencil(DrawList::Stencil stencil, int depth) {
    const GLboolean paints = stencil == DrawList::Stencil::kTest;
    glColorMask(paints, paints, paints, paints);
    if (paints && depth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // At depth 1, raising lifts pixels from 1 to 2 and leaves those at 0 alone, so a nested shape
    // counts just within the one around it.
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : stencil == DrawList::Stencil::kRaise ? GL_INCR : GL_DECR);
}

}  // namespace

Renderer::Renderer() {
    constexpr uint32_t kWhitePixel = 0xFFFFFFFF;
    white_ = make<Texture>(1, 1, &kWhitePixel);

    std::vector<GLushort> indices;
    indices.reserve(kMostQuadsPerCall * 6);
    for (size_t quad = 0; quad < kMostQuadsPerCall; ++quad) {
        // Two triangles to a quad: quad 1 gives 4, 5, 6 and 4, 6, 7. The last index is 16383 * 4 +
        // 3 = 65535.
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    for (const auto& [shader, program] : programs_) glDeleteProgram(program.handle);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteBuffers(1, &index_buffer_);
}

const Renderer::Program& Renderer::programFor(const Shader* shader) {
    // Null is a key too, that of the plain program. Shaders are told apart by address, so a source
    // changed in place is not linked again.
    const auto [entry, is_new] = programs_.try_emplace(shader);
    if (is_new) {
        const GLuint handle = linkProgram(shader ? shader->fragment_source : kPlainSource);
        entry->second = {handle, glGetUniformLocation(handle, "u_designSize")};
    }
    return entry->second;
}

void Renderer::render(const DrawList& list, Size design_size, const Rect& viewport) {
    glViewport(std::lround(viewport.left()), std::lround(viewport.bottom()), std::lround(viewport.size.width),
               std::lround(viewport.size.height));
    // The scissor and the colour mask also limit `glClear`, and the last frame may have left
    // either set.
    glDisable(GL_SCISSOR_TEST);
    applyStencil(DrawList::Stencil::kTest, 0);
    glClearColor(0, 0, 0, 1);
    const bool uses_stencil =
        std::ranges::any_of(list.batches(), [](const auto& batch) { return batch.style.stencil_depth > 0; });
    glClear(GL_COLOR_BUFFER_BIT | (uses_stencil ? GL_STENCIL_BUFFER_BIT : 0));

    glEnable(GL_BLEND);
    // Colours come with alpha multiplied in, so the source is not scaled again. One with alpha 0
    // is simply added to what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices().size() * sizeof(DrawList::Vertex), list.vertices().data(),
                 GL_STREAM_DRAW);
    for (const GLuint attribute : {kPosition, kColor, kTexturePoint}) glEnableVertexAttribArray(attribute);

    const DrawList::Style* last = nullptr;
    for (const auto& [style, first_quad, quad_count] : list.batches()) {
        if (!last || last->shader != style.shader) {
            const Program& program = programFor(style.shader);
            glUseProgram(program.handle);
            // A uniform belongs to its program, so it is set anew after each switch.
            glUniform2f(program.design_size, design_size.width, design_size.height);
        }
        if (!last || last->clip != style.clip) applyClip(style.clip, design_size, viewport);
        applyStencil(style.stencil, style.stencil_depth);
        // White leaves the vertex colour as it is, so the plain program also serves batches
        // without a texture.
        glBindTexture(GL_TEXTURE_2D, (style.texture ? style.texture : white_.get())->handle());
        // 40000 quads go out as 16384, 16384 and 7232.
        for (size_t done = 0; done < quad_count; done += kMostQuadsPerCall) {
            pointAtQuad(first_quad + done);
            glDrawElements(GL_TRIANGLES, 6 * std::min(quad_count - done, kMostQuadsPerCall), GL_UNSIGNED_SHORT,
                           nullptr);
        }
        last = &style;
    }
}

}  // namespace engine
