/*
 * Draws a RenderFrame with OpenGL inside a viewport of the framebuffer. The constructor links four
 * programs and sets up vertex arrays; Draw then clears, brings the library's meshes up to date and
 * paints meshes, ground shadows, line ribbons, particles and UI in that order. Each pass gathers
 * its data in a scratch vector, streams it to a GL buffer and issues its draws, so what changes
 * per frame is rebuilt while meshes and atlases stay on the GPU. These objects belong to the GL
 * context, which must be current for construction, drawing and destruction.
 */
#include "engine/backend/glfw/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Font.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/render/UiAtlas.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

// Shader bodies shared by GL ES 3.0, GL 3.3 core and WebGL 2; only the first lines differ.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vColor;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vNormal = mat3(iModel) * aNormal;
    vColor = mix(aColor.rgb, aColor.rgb * iColor.rgb, aColor.a);
    gl_Position = uViewProj * world;
}
)";
// uLightDir points the way the light travels, hence the minus sign. A surface turned away gets a
// diffuse term of 0 and shows the ambient colour only.
const char* kMeshFs = R"(
in vec3 vNormal;
in vec3 vColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    fragColor = vec4(vColor * (uAmbient + uLightColor * diffuse), 1.0);
}
)";
// Shadows lie flat on the ground; particles face the camera.
const char* kSpriteVs = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uBillboard;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 onGround = vec3(aCorner.x, 0.0, aCorner.y);
    vec3 facing = uRight * aCorner.x + uUp * aCorner.y;
    vec3 world = iCenterSize.xyz + mix(onGround, facing, uBillboard) * iCenterSize.w;
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";
// Cuts the square down to a disc: full alpha out to half the radius, then a smooth fade to 0 at
// the rim.
const char* kSpriteFs = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, r)));
}
)";
// Chevrons along the ribbon; u runs along it in widths, v across it.
const char* kLineVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
// The pattern repeats every 2 units of u, one half in the line's colour and the other 45% towards
// white. Taking the distance from the middle off u bends the stripes into a V. On the centre line,
// u 0.5 gives stripe 0.25 (plain) and u 1.5 gives 0.75 (light). The outer quarter of each side
// darkens towards the edge.
const char* kLineFs = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float across = abs(vUv.y - 0.5) * 2.0;
    float stripe = fract((vUv.x - abs(vUv.y - 0.5)) * 0.5);
    vec3 light = mix(vColor.rgb, vec3(1.0), 0.45);
    vec3 c = stripe < 0.5 ? vColor.rgb : light;
    c *= 1.0 - 0.35 * smoothstep(0.75, 1.0, across);
    fragColor = vec4(c, vColor.a);
}
)";
// Canvas-unit quads; page 0 is a plain rectangle, 1 the font atlas, 2 the shape atlas.
const char* kUiVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPage;
uniform vec2 uPixelsPerUnit;
uniform vec2 uViewportSize;
out vec2 vUv;
out vec4 vColor;
out float vPage;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPage = aPage;
    vec2 ndc = aPos * uPixelsPerUnit / uViewportSize * 2.0 - 1.0;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";
// The page number arrives as a float, so it is compared against halfway values. Both atlases hold
// coverage in their red channel, which scales the vertex alpha.
const char* kUiFs = R"(
in vec2 vUv;
in vec4 vColor;
in float vPage;
uniform sampler2D uAtlas;
uniform sampler2D uShapes;
out vec4 fragColor;
void main() {
    float a = vPage < 0.5 ? 1.0 : vPage < 1.5 ? texture(uAtlas, vUv).r : texture(uShapes, vUv).r;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Returns 0 after logging when the source does not compile; the failed shader is deleted here, so
// the caller has nothing to free.
GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("GlRenderer: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The prefix goes in front of both bodies because #version has to come before any other shader
// code. Both stages are compiled before either is checked, so one run logs the errors of both.
// Returns 0 on failure.
GLuint Link(const std::string& prefix, const char* vs, const char* fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, prefix + vs);
    GLuint f = Compile(GL_FRAGMENT_SHADER, prefix + fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only flagged here; GL frees it when the program that holds it is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("GlRenderer: program does not link: ") + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// One mesh on the GPU, at the index of its library id. An indexCount of 0 makes DrawMeshes pass
// over it.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// Field order and the tight packing of 3, 2 and 4 floats must match the attributes that makeStream
// sets up.
struct LineVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// The first three fields follow makeStream's layout of 2, 2 and 4 floats; page is bound separately
// as attribute 3.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    float page;
};

// centerSize holds the centre in xyz and the size in w. The corners run from -1 to 1, so w is a
// radius, not a full width.
struct SpriteInstance {
    glm::vec4 centerSize;
    glm::vec4 color;
};

// Grows a stream buffer to fit and fills it.
void Stream(GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr size) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (size > capacity) {
        // At least doubling keeps reallocations rare as the data grows: with 100 bytes held, a
        // request for 120 allocates 200 and one for 500 allocates 500. The buffer keeps its name,
        // so vertex arrays that point at it stay valid.
        capacity = std::max<GLsizeiptr>(size, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (size > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, size, data);
}

}  // namespace

// Everything the renderer keeps between frames. The capacities are in bytes and track what Stream
// has allocated for the buffer beside them.
struct GlRenderer::State {
    bool ok = false;
    GLuint meshProgram = 0, spriteProgram = 0, lineProgram = 0, uiProgram = 0;
    std::vector<GpuMesh> meshes;
    // Together with the null library pointer below, this makes the first Upload go through.
    int uploadedRevision = -1;
    const RenderLibrary* uploadedLibrary = nullptr;
    GLuint instanceBuffer = 0;
    GLsizeiptr instanceCapacity = 0;
    GLuint spriteVao = 0, spriteCorners = 0, spriteInstances = 0;
    GLsizeiptr spriteCapacity = 0;
    GLuint lineVao = 0, lineBuffer = 0;
    GLsizeiptr lineCapacity = 0;
    GLuint uiVao = 0, uiBuffer = 0;
    GLsizeiptr uiCapacity = 0;
    GLuint atlas = 0;
    GLuint shapes = 0;
    // Not owned: DrawUi asks it for glyph layouts, so it must stay alive until SetFont replaces
    // it.
    const Font* font = nullptr;
    int drawCalls = 0;
    // The scratch vectors are members so that clearing them each frame keeps their memory for the
    // next.
    std::vector<MeshInstance> instanceScratch;
    std::vector<LineVertex> lineScratch;
    std::vector<UiVertex> uiScratch;
    // One entry of the merged paint order; index points into uiRects or uiTexts, depending on
    // kind.
    struct UiItem {
        int order;
        int kind;  // 0 rect, 1 text
        std::size_t index;
    };
    std::vector<UiItem> uiOrder;
    std::vector<SpriteInstance> spriteScratch;

    void Upload(const RenderLibrary& library);
    void DrawMeshes(const RenderFrame& frame, const glm::mat4& viewProj);
    void DrawSprites(const std::vector<SpriteInstance>& sprites, const glm::mat4& viewProj,
                     const RenderFrame& frame, bool billboard);
    void DrawLines(const RenderFrame& frame, const glm::mat4& viewProj);
    void DrawUi(const RenderFrame& frame, const Viewport& viewport);
};

GlRenderer::GlRenderer(bool esContext) : s_(std::make_unique<State>()) {
    const std::string prefix =
        esContext ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    s_->meshProgram = Link(prefix, kMeshVs, kMeshFs);
    s_->spriteProgram = Link(prefix, kSpriteVs, kSpriteFs);
    s_->lineProgram = Link(prefix, kLineVs, kLineFs);
    s_->uiProgram = Link(prefix, kUiVs, kUiFs);
    // One failed program is enough to make Draw stop after its clears.
    s_->ok = s_->meshProgram && s_->spriteProgram && s_->lineProgram && s_->uiProgram;

    glGenBuffers(1, &s_->instanceBuffer);

    // Sprites: a unit square of corners, and per-instance centre, size and colour.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &s_->spriteVao);
    glBindVertexArray(s_->spriteVao);
    glGenBuffers(1, &s_->spriteCorners);
    glBindBuffer(GL_ARRAY_BUFFER, s_->spriteCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &s_->spriteInstances);
    glBindBuffer(GL_ARRAY_BUFFER, s_->spriteInstances);
    // Attribute 1 starts at byte 0 of an instance and attribute 2 at byte 16. The divisor of 1
    // advances them once per sprite instead of once per corner.
    for (GLuint a = 1; a <= 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
                              reinterpret_cast<const void*>((a - 1) * sizeof(glm::vec4)));
        glVertexAttribDivisor(a, 1);
    }

    // Sets up a vertex array for interleaved position, uv and colour floats. Offsets add up as it
    // goes: lines get 0, 12 and 20 bytes, the UI 0, 8 and 16. It leaves the new array and buffer
    // bound.
    auto makeStream = [](GLuint& vao, GLuint& buffer, GLint posSize, GLsizei stride) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        std::size_t offset = 0;
        const GLint sizes[] = {posSize, 2, 4};
        for (GLuint a = 0; a < 3; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            offset += static_cast<std::size_t>(sizes[a]) * sizeof(float);
        }
    };
    makeStream(s_->lineVao, s_->lineBuffer, 3, sizeof(LineVertex));
    makeStream(s_->uiVao, s_->uiBuffer, 2, sizeof(UiVertex));
    // Relies on the UI's array and buffer still being bound by the makeStream call just above.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, page)));
    glBindVertexArray(0);

    // The UI's shapes are made in code once, like the meshes.
    const std::vector<uint8_t> shapes = UiAtlas::Build();
    glGenTextures(1, &s_->shapes);
    glBindTexture(GL_TEXTURE_2D, s_->shapes);
    // Rows are one byte per texel; GL's default alignment of 4 would expect padding after rows
    // whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, UiAtlas::kSize, UiAtlas::kSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, shapes.data());
    // The default minifying filter needs mipmaps, and with none uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlRenderer::~GlRenderer() {
    for (GpuMesh& m : s_->meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    // GL ignores the name 0 in these deletes.
    GLuint buffers[] = {s_->instanceBuffer, s_->spriteCorners, s_->spriteInstances, s_->lineBuffer,
                        s_->uiBuffer};
    glDeleteBuffers(5, buffers);
    GLuint vaos[] = {s_->spriteVao, s_->lineVao, s_->uiVao};
    glDeleteVertexArrays(3, vaos);
    if (s_->atlas) glDeleteTextures(1, &s_->atlas);
    if (s_->shapes) glDeleteTextures(1, &s_->shapes);
    for (GLuint p : {s_->meshProgram, s_->spriteProgram, s_->lineProgram, s_->uiProgram})
        if (p) glDeleteProgram(p);
}

bool GlRenderer::Ok() const {
    return s_->ok;
}
int GlRenderer::LastDrawCalls() const {
    return s_->drawCalls;
}
// GL reports 0 for a framebuffer without multisampling, which becomes 1 here.
int GlRenderer::Samples() const {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples > 1 ? samples : 1;
}

// Copies the atlas image to GL but keeps the font's pointer for layout. Calling it again refills
// the same texture. With null the old texture stays, and DrawUi leaves text out.
void GlRenderer::SetFont(const Font* font) {
    s_->font = font;
    if (!font) return;
    if (!s_->atlas) glGenTextures(1, &s_->atlas);
    glBindTexture(GL_TEXTURE_2D, s_->atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->AtlasWidth(), font->AtlasHeight(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, font->Atlas().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlRenderer::State::Upload(const RenderLibrary& library) {
    // The library is recognised by address and revision, so an unchanged one costs only this test;
    // a change to either uploads every mesh again.
    if (uploadedLibrary == &library && uploadedRevision == library.Revision()) return;
    uploadedLibrary = &library;
    uploadedRevision = library.Revision();
    // Mesh ids are used directly as indices here. Entries that already have GL objects keep them
    // and only get new contents.
    meshes.resize(static_cast<std::size_t>(library.MeshCount()));
    for (int id = 0; id < library.MeshCount(); ++id) {
        const Mesh& mesh = library.GetMesh(id);
        GpuMesh& g = meshes[static_cast<std::size_t>(id)];
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        // The index buffer binding is stored in the vertex array, so this must happen while g.vao
        // is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        // Locations 0 to 2 come from the mesh and are set once per upload; 3 to 7 are per instance
        // and DrawMeshes sets them for each batch.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    }
    glBindVertexArray(0);
}

void GlRenderer::State::DrawMeshes(const RenderFrame& frame, const glm::mat4& viewProj) {
    // Every batch's instances go into one buffer; each batch points its VAO at its slice.
    instanceScratch.clear();
    for (const MeshBatch& b : frame.batches)
        instanceScratch.insert(instanceScratch.end(), b.instances.begin(), b.instances.end());
    // Returning here also keeps an empty frame from counting a draw call.
    if (instanceScratch.empty()) return;
    Stream(instanceBuffer, instanceCapacity, instanceScratch.data(),
           static_cast<GLsizeiptr>(instanceScratch.size() * sizeof(MeshInstance)));

    glUseProgram(meshProgram);
    glUniformMatrix4fv(glGetUniformLocation(meshProgram, "uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(viewProj));
    // The shader uses the direction in a dot product as it stands, so it has to be of unit length,
    // and the frame's vector must not be zero.
    glm::vec3 light = glm::normalize(frame.lightDirection);
    glUniform3fv(glGetUniformLocation(meshProgram, "uLightDir"), 1, glm::value_ptr(light));
    glUniform3fv(glGetUniformLocation(meshProgram, "uLightColor"), 1,
                 glm::value_ptr(frame.lightColor));
    glUniform3fv(glGetUniformLocation(meshProgram, "uAmbient"), 1,
                 glm::value_ptr(frame.ambientColor));
    std::size_t first = 0;
    for (const MeshBatch& b : frame.batches) {
        std::size_t count = b.instances.size();
        if (count == 0) continue;
        if (b.meshId < 0 || static_cast<std::size_t>(b.meshId) >= meshes.size() ||
            meshes[static_cast<std::size_t>(b.meshId)].indexCount == 0) {
            // The skipped batch's instances are still in the shared buffer, so the position moves
            // past them. If a skipped batch has 3 and the next has 2, that next one must read from
            // instance 3.
            first += count;
            continue;
        }
        const GpuMesh& g = meshes[static_cast<std::size_t>(b.meshId)];
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // GL ES 3.0 has no draw call with a base instance, so the slice is chosen by moving the
        // attribute pointers to this byte offset.
        std::size_t base = first * sizeof(MeshInstance);
        // A mat4 attribute takes four locations, one per column: 3 to 6 here, with the colour
        // following at 7.
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(3 + c);
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                  reinterpret_cast<const void*>(base + c * sizeof(glm::vec4)));
            glVertexAttribDivisor(3 + c, 1);
        }
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
        glVertexAttribDivisor(7, 1);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        ++drawCalls;
        first += count;
    }
}

void GlRenderer::State::DrawSprites(const std::vector<SpriteInstance>& sprites,
                                    const glm::mat4& viewProj, const RenderFrame& frame,
                                    bool billboard) {
    // Runs twice a frame, for shadows and for particles, refilling the same instance buffer each
    // time.
    if (sprites.empty()) return;
    Stream(spriteInstances, spriteCapacity, sprites.data(),
           static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteInstance)));
    glUseProgram(spriteProgram);
    glUniformMatrix4fv(glGetUniformLocation(spriteProgram, "uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(viewProj));
    // The inverse of the view matrix takes camera space to the world, so its first two columns are
    // the camera's right and up axes there. Only billboards use them; with uBillboard at 0 the
    // sprite stays level.
    glm::mat4 inv = glm::inverse(frame.view);
    glm::vec3 right(inv[0]), up(inv[1]);
    glUniform3fv(glGetUniformLocation(spriteProgram, "uRight"), 1, glm::value_ptr(right));
    glUniform3fv(glGetUniformLocation(spriteProgram, "uUp"), 1, glm::value_ptr(up));
    glUniform1f(glGetUniformLocation(spriteProgram, "uBillboard"), billboard ? 1.0f : 0.0f);
    glBindVertexArray(spriteVao);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(sprites.size()));
    ++drawCalls;
}

// Turns each ribbon segment into its own quad, six vertices long, and draws all ribbons in one
// call.
void GlRenderer::State::DrawLines(const RenderFrame& frame, const glm::mat4& viewProj) {
    lineScratch.clear();
    for (const LineRibbon& line : frame.lines) {
        // One point makes no segment and would leave last at 0; the width is a divisor further
        // down, so it has to be positive.
        if (line.points.size() < 2 || line.width <= 0.0f) continue;
        float along = 0.0f;
        const float last = static_cast<float>(line.points.size() - 1);
        // A trail is plain (the middle of the pattern) and narrows and fades towards its tail.
        auto widthAt = [&](std::size_t i) {
            // Point 0 is the tail and the last point the head. With 5 points, width 1 and
            // tailWidth 0.2, point 1 is a quarter of the way: 0.2 + 0.8 * 0.25 = 0.4.
            return line.trail ? glm::mix(line.tailWidth, line.width, static_cast<float>(i) / last)
                              : line.width;
        };
        auto colorAt = [&](std::size_t i) {
            glm::vec4 c = line.color;
            if (line.trail)
                c.w = glm::mix(line.tailAlpha, line.color.w, static_cast<float>(i) / last);
            return c;
        };
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            glm::vec3 a = line.points[i], b = line.points[i + 1];
            glm::vec3 d = b - a;
            // Direction and length are measured on the ground plane, so the ribbon's sides stay
            // level; the corners still keep the heights of their points.
            d.y = 0.0f;
            float len = glm::length(d);
            // Repeated points, or one straight above the other, give no direction to normalise.
            if (len < 1e-5f) continue;
            // Half a unit long, so adding and subtracting it times the width spans the full width.
            // A segment along x with width 2 gets sides at z -1 and +1.
            glm::vec3 across = glm::normalize(glm::vec3(-d.z, 0.0f, d.x)) * 0.5f;
            glm::vec3 sideA = across * widthAt(i), sideB = across * widthAt(i + 1);
            glm::vec4 ca = colorAt(i), cb = colorAt(i + 1);
            float offset = line.scrolling ? line.textureOffset : 0.0f;
            // u counts in widths, which keeps the chevrons' proportions for any width: a segment 2
            // long and 0.5 wide runs from 0 to 4, two repeats of the pattern. Carrying along over
            // from segment to segment keeps the pattern continuous.
            float u0 = along / line.width + offset, u1 = (along + len) / line.width + offset;
            glm::vec2 v(0.0f, 1.0f);
            // A fixed uv of (0, 0.5) gives the shader stripe 0 and across 0: the plain colour,
            // with no lightening and no dark edge.
            if (line.trail) u0 = u1 = 0.0f, v = glm::vec2(0.5f);
            LineVertex q[4] = {{a - sideA, {u0, v.x}, ca},
                               {a + sideA, {u0, v.y}, ca},
                               {b + sideB, {u1, v.y}, cb},
                               {b - sideB, {u1, v.x}, cb}};
            lineScratch.insert(lineScratch.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
            along += len;
        }
    }
    if (lineScratch.empty()) return;
    Stream(lineBuffer, lineCapacity, lineScratch.data(),
           static_cast<GLsizeiptr>(lineScratch.size() * sizeof(LineVertex)));
    glUseProgram(lineProgram);
    glUniformMatrix4fv(glGetUniformLocation(lineProgram, "uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(viewProj));
    glBindVertexArray(lineVao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineScratch.size()));
    ++drawCalls;
}

// Collects rects and glyphs into one vertex list drawn by a single call. Blending follows the
// order of the list, so the sort below decides what covers what.
void GlRenderer::State::DrawUi(const RenderFrame& frame, const Viewport& viewport) {
    uiScratch.clear();
    auto quad = [this](glm::vec2 mn, glm::vec2 mx, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 c,
                       float page) {
        // Atlases keep their first row at the top: v grows downwards while y grows upwards.
        UiVertex a{{mn.x, mn.y}, {uv0.x, uv1.y}, c, page}, b{{mx.x, mn.y}, {uv1.x, uv1.y}, c, page};
        UiVertex d{{mx.x, mx.y}, {uv1.x, uv0.y}, c, page}, e{{mn.x, mx.y}, {uv0.x, uv0.y}, c, page};
        uiScratch.insert(uiScratch.end(), {a, b, d, a, d, e});
    };
    auto rect = [&](const UiRect& r) {
        // A negative uvMin.x marks a rect without a shape: page 0 ignores the uv and fills it
        // solid.
        float page = r.uvMin.x < 0.0f ? 0.0f : 2.0f;
        quad(r.min, r.max, r.uvMin, r.uvMax, r.color, page);
    };
    auto text = [&](const UiText& t) {
        if (!font) return;
        auto glyphs = font->Layout(t.text, t.position, t.size, t.align);
        // The outline is the text drawn eight more times, shifted in each direction. Its thickness
        // is 6% of the size but at least 1.5 canvas units: size 20 gives 1.5, size 50 gives 3.
        if (t.outline.w > 0.0f) {
            float o = std::max(1.5f, t.size * 0.06f);
            const glm::vec2 dirs[] = {{o, 0}, {-o, 0}, {0, o},  {0, -o},
                                      {o, o}, {-o, o}, {o, -o}, {-o, -o}};
            for (glm::vec2 d : dirs)
                for (const Font::GlyphQuad& g : glyphs)
                    quad(g.min + d, g.max + d, g.uvMin, g.uvMax, t.outline, 1.0f);
        }
        // The fill comes after the outlines of the whole text, so a glyph's outline cannot cover
        // its neighbour's fill.
        for (const Font::GlyphQuad& g : glyphs) quad(g.min, g.max, g.uvMin, g.uvMax, t.color, 1.0f);
    };
    // Paint order across both lists; on a tie rects go first, then each list's own order.
    uiOrder.clear();
    for (std::size_t i = 0; i < frame.uiRects.size(); ++i)
        uiOrder.push_back({frame.uiRects[i].order, 0, i});
    for (std::size_t i = 0; i < frame.uiTexts.size(); ++i)
        uiOrder.push_back({frame.uiTexts[i].order, 1, i});
    std::stable_sort(uiOrder.begin(), uiOrder.end(), [](const UiItem& a, const UiItem& b) {
        // A text of order 0 comes before a rect of order 1, and that rect before a text of order
        // 1. The stable sort keeps equal entries in the order they were pushed.
        return a.order != b.order ? a.order < b.order : a.kind < b.kind;
    });
    for (const UiItem& item : uiOrder) {
        if (item.kind == 0)
            rect(frame.uiRects[item.index]);
        else
            text(frame.uiTexts[item.index]);
    }
    if (uiScratch.empty()) return;
    Stream(uiBuffer, uiCapacity, uiScratch.data(),
           static_cast<GLsizeiptr>(uiScratch.size() * sizeof(UiVertex)));
    glUseProgram(uiProgram);
    // One scale for both axes, from canvas units to pixels. At 2 pixels per unit in a viewport 800
    // wide, x 200 becomes pixel 400 and so 0 in clip space, the middle.
    float ppu = CanvasScale(viewport.width, viewport.height);
    glUniform2f(glGetUniformLocation(uiProgram, "uPixelsPerUnit"), ppu, ppu);
    glUniform2f(glGetUniformLocation(uiProgram, "uViewportSize"),
                static_cast<float>(viewport.width), static_cast<float>(viewport.height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glUniform1i(glGetUniformLocation(uiProgram, "uAtlas"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shapes);
    glUniform1i(glGetUniformLocation(uiProgram, "uShapes"), 1);
    // Unit 0 is made active again because SetFont binds its texture on whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiScratch.size()));
    ++drawCalls;
}

void GlRenderer::Draw(const RenderFrame& frame, const RenderLibrary& library,
                      const Viewport& viewport, int framebufferWidth, int framebufferHeight,
                      const glm::vec4& barColor) {
    State& s = *s_;
    s.drawCalls = 0;
    // glClear obeys the scissor test, and the early return for failed programs below leaves it on.
    // It must be off for the bars to be cleared across the whole framebuffer.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glClearColor(barColor.x, barColor.y, barColor.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no game area, the bar colour is the whole picture.
    if (viewport.width <= 0 || viewport.height <= 0) return;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The viewport does not limit glClear, so the scissor box keeps the second clear off the bars.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    const glm::vec4& c = frame.clearColor;
    glClearColor(c.x, c.y, c.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!s.ok) return;
    s.Upload(library);

    // The view is applied first, then the projection, as matrices act on column vectors from the
    // right.
    const glm::mat4 viewProj = frame.projection * frame.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The camera's projection is left-handed: flip which winding faces it.
    glFrontFace(GL_CW);
    s.DrawMeshes(frame, viewProj);

    // Decals and effects: blended, tested against the scene, writing no depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes these layers do not hide one another by depth: shadows, lines and
    // particles cover each other in the order they are drawn, while meshes in front still hide
    // them.
    glDepthMask(GL_FALSE);
    s.spriteScratch.clear();
    // Raised by 0.02 so that a shadow does not fight for depth with ground at the same height.
    for (const BlobShadow& b : frame.shadows)
        s.spriteScratch.push_back({glm::vec4(b.position + glm::vec3(0.0f, 0.02f, 0.0f), b.radius),
                                   glm::vec4(0.0f, 0.0f, 0.0f, b.strength)});
    s.DrawSprites(s.spriteScratch, viewProj, frame, false);
    s.DrawLines(frame, viewProj);
    // The vector can be reused at once, since GL copied the shadows out of it during the upload.
    s.spriteScratch.clear();
    for (const Particle& p : frame.particles)
        s.spriteScratch.push_back({glm::vec4(p.position, p.size), p.color});
    s.DrawSprites(s.spriteScratch, viewProj, frame, true);

    // The UI ignores the scene's depth and lies over everything drawn so far.
    glDisable(GL_DEPTH_TEST);
    s.DrawUi(frame, viewport);
    // glClear writes depth only while the mask is on, so leaving it off would keep this frame's
    // depth into the next one.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Returns RGBA bytes with the bottom row first, as GL delivers them: 800 by 600 gives 1,920,000
// bytes. Call it after Draw and before the swap, which leaves the back buffer's contents
// undefined.
std::vector<unsigned char> GlRenderer::ReadPixels(int width, int height) const {
    // Widening the width first makes the whole product size_t, so it is not computed in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Engine
