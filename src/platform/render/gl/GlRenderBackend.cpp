/*
 * Draws meshes, disc shadows, world quads, screen quads and a gradient sky with OpenGL, into the
 * window or a texture target. After Init has compiled the shaders and built the shared buffers, a
 * frame runs from BeginFrame through BeginView and its draws to EndFrame. Draws upload meshes and
 * textures on first use and again when their version changes, and stamp them with the frame number
 * by which CollectUnused later frees them. A view's sky is held back until its opaque meshes are
 * drawn, so the steps that come after them call DrawPendingSky first.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <cstring>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GlApi.h"

namespace engine {

namespace {

// Attribute slots, equal to the layout(location) numbers in the shaders; both must change
// together. A mat4 takes four slots in a row, so AModel covers 4 to 7 and ATint follows at 8.
enum Attribute : GLuint { APos = 0, ANormal = 1, AUv = 2, AColor = 3, AModel = 4, ATint = 8 };

// The mesh shaders come in variants (see MeshVariant), chosen by defines: LIT 0 unlit, 1 toon,
// 2 water; TEXTURED 1 samples the main texture. A software rasterizer runs both sides of a
// branch on a uniform for every pixel, so each variant carries only what it draws.
constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
uniform vec2 uTexScale;
uniform vec2 uTexOffset;
uniform vec4 uColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vFog;
out float vRim;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aModel) * aNormal;
#if LIT != 0
    // The rim light along silhouettes that face sideways (flat ground, seen at a slant, gets
    // none); for water, how grazing the view is. Both change slowly: worked out per vertex.
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCamPos - vWorld);
#if LIT == 2
    vRim = 1.0 - v.y;
#else
    float rim = 1.0 - max(dot(n, v), 0.0);
    vRim = rim * rim * rim * clamp(1.0 - abs(n.y), 0.0, 1.0);
#endif
#else
    vRim = 0.0;
#endif
    // Mesh uvs have v up; texture rows are stored from the top.
    vUv = vec2(aUv.x, 1.0 - aUv.y) * uTexScale + uTexOffset;
    vColor = aColor * aTint * uColor;
    vFog = FogAmount(vWorld);
    gl_Position = uViewProj * world;
}
)";

// Fog is worked out per vertex: it changes slowly across a triangle, and a software rasterizer
// pays for every instruction of the fragment shaders.
constexpr const char* kFogVs = R"(
uniform vec3 uCamPos;
uniform vec4 uFog;  // start, end, on (0/1)
float FogAmount(vec3 world) {
    float d = distance(world, uCamPos);
    return uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
}
)";

// Build puts this in front of every fragment shader, also those that ignore fog. A uniform left
// unused gets no location in the linked program, and SetViewUniforms skips it.
constexpr const char* kFogFs = R"(
uniform vec3 uCamPos;
uniform vec3 uFogColor;
)";

// Toon lighting: the sun in two tones with a soft edge between them (the shaded side keeps a
// share of it, so nothing goes dark), the ambient, and the rim light from the vertex shader.
// Water: its colour turns to the sky's at a grazing view, and the ripple texture drifts over it
// in two layers in world space.
constexpr const char* kMeshFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vFog;
in float vRim;
uniform sampler2D uTex;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uRim;  // colour times strength, and the share of the sun on the shaded side
uniform vec3 uSkyHorizon;
uniform float uTime;
out vec4 fragColor;
void main() {
#if LIT == 2
    vec2 p = vWorld.xz * 0.16;
    float a = texture(uTex, p + vec2(0.03, 0.045) * uTime).r;
    float b = texture(uTex, p * 1.37 - vec2(0.045, -0.02) * uTime).r;
    float glint = smoothstep(0.75, 1.3, a + b);
    vec4 base = vColor;
    vec3 rgb = mix(base.rgb, uSkyHorizon, vRim * vRim * 0.6) * (uAmbient + uSunColor) * 0.8;
    rgb += glint * 0.45;
#else
#if TEXTURED
    vec4 base = texture(uTex, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
#if LIT == 1
    float band = smoothstep(0.0, 0.22, dot(normalize(vNormal), -uSunDir));
    vec3 rgb = base.rgb * (uAmbient + uSunColor * mix(uRim.a, 1.0, band)) + uRim.rgb * vRim;
#else
    vec3 rgb = base.rgb;
#endif
#endif
    rgb = mix(rgb, uFogColor, vFog);
    fragColor = vec4(rgb, base.a);
}
)";

// The corner's own XZ, -1 to 1, goes on as the position around the disc's centre. Fog lowers the
// alpha here instead of mixing in its colour, so a distant shadow fades out rather than leaving a
// dark spot in the haze.
constexpr const char* kShadowVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
out vec2 vLocal;
out float vAlpha;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vLocal = aPos.xz;
    vAlpha = aTint.a * (1.0 - FogAmount(world.xyz));
    gl_Position = uViewProj * world;
}
)";

// Full strength up to radius 0.35, then a smooth fall to nothing at 1, so the corners of the
// square (radius about 1.41) stay invisible. Halfway, at 0.675, half of vAlpha is left.
constexpr const char* kShadowFs = R"(
in vec2 vLocal;
in float vAlpha;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a = vAlpha * (1.0 - smoothstep(0.35, 1.0, r));
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Corners arrive in world space, so there is no model matrix. Their uvs already have v running
// down and pass through unchanged, unlike mesh uvs, which are flipped.
constexpr const char* kQuadVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out float vFog;
out vec2 vUv;
out vec4 vColor;
void main() {
    vFog = FogAmount(aPos);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// In three variants by MODE (0 textured, 1 soft dot, 2 ring fill), like the mesh shaders.
constexpr const char* kQuadFs = R"(
in float vFog;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform float uArc;       // ring: empty arc in degrees, clockwise from the top
uniform float uRing;      // ring: inner radius, 0..1
uniform vec4 uEmptyColor; // ring: colour of the empty arc
out vec4 fragColor;
void main() {
    vec4 c = vColor * uColor;
#if MODE == 1
    float r = length(vUv * 2.0 - 1.0);
    c.a *= 1.0 - smoothstep(0.2, 1.0, r);
#elif MODE == 2
    vec2 p = vUv * 2.0 - 1.0;  // v runs down
    float r = length(p);
    float band = clamp((1.0 - r) * 40.0, 0.0, 1.0) * clamp((r - uRing) * 40.0, 0.0, 1.0);
    float angle = degrees(atan(p.x, -p.y));
    if (angle < 0.0) angle += 360.0;
    vec4 fill = angle < 360.0 - uArc ? c : uEmptyColor;
    c = vec4(fill.rgb, fill.a * band) * texture(uTex, vUv);
#else
    c *= texture(uTex, vUv);
#endif
    if (c.a < 0.004) discard;
    c.rgb = mix(c.rgb, uFogColor, vFog);
    fragColor = c;
}
)";

// Positions are pixels from the top-left corner. On an 800x600 screen (400, 150) lands at x = 400
// / 800 * 2 - 1 = 0 and y = 1 - 150 / 600 * 2 = 0.5.
constexpr const char* kScreenVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Neither fog nor a material colour applies here: the tint has to be in the vertex colours
// already.
constexpr const char* kScreenFs = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// The view ray through each corner of the screen-covering triangle: a point on the far plane is
// an affine function of the screen position, so the ray interpolated across the triangle is the
// exact ray of each pixel, and only its direction is left to the pixel.
constexpr const char* kSkyVs = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCamPos;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The interpolated ray has no fixed length, so it is normalized before its height is read. Level
// and downward rays get the horizon colour, and from y = 0.65, about 40 degrees up, the top colour
// is reached.
constexpr const char* kSkyFs = R"(
in vec3 vRay;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 0.65, normalize(vRay).y);
    fragColor = vec4(mix(uSkyHorizon, uSkyTop, t), 1.0);
}
)";

// Returns 0 on failure, with the shader deleted and the driver's log in `error`. A shader that
// compiled belongs to the caller, which deletes it after linking.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlRenderBackend::GlRenderBackend() = default;

GlRenderBackend::~GlRenderBackend() {
    // _ready is set at the very end of Init. The deletes below are GL calls, so the context must
    // still be current when the backend is destroyed.
    if (!_ready) return;
    if (_inFlight) glDeleteSync(static_cast<GLsync>(_inFlight));
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(5, m.buffers);
    }
    for (auto& [id, t] : _textures) glDeleteTextures(1, &t.name);
    for (Program& p : _meshPrograms) glDeleteProgram(p.id);
    for (Program& p : _quadPrograms) glDeleteProgram(p.id);
    for (Program* p : {&_shadow, &_screen, &_sky}) glDeleteProgram(p->id);
    const GLuint buffers[] = {_instanceBuffer, _quadBuffer, _quadIndices, _shadowBuffer};
    glDeleteBuffers(4, buffers);
    const GLuint vaos[] = {_quadVao, _shadowVao, _skyVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &_white);
}

// Compiles and links one program and looks up its uniforms. The order of the pieces matters:
// #version must come first, the defines before the #if lines that test them, and FogAmount before
// the body that calls it. Returns false with the log in `error` when a stage fails.
bool GlRenderBackend::Build(Program& p, const char* vs, const char* fs, std::string& error, const char* defines) {
    const std::string vsText = _header + defines + kFogVs + vs;
    const std::string fsText = _header + defines + kFogFs + fs;
    const GLuint v = Compile(GL_VERTEX_SHADER, vsText, error);
    if (!v) return false;
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fsText, error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    // An attached shader is only marked here; GL keeps it until the program itself is deleted, so
    // the program stays usable.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof(log) - 1, nullptr, log);
        error = std::string("shader link: ") + log;
        return false;
    }
    // A name the linked program does not use gives -1. That lets one Program struct serve all the
    // shaders: setters either test for it or pass it on, and GL ignores a write to -1.
    auto loc = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.viewProj = loc("uViewProj");
    p.color = loc("uColor");
    p.tex = loc("uTex");
    p.sunDir = loc("uSunDir");
    p.sunColor = loc("uSunColor");
    p.ambient = loc("uAmbient");
    p.camPos = loc("uCamPos");
    p.fog = loc("uFog");
    p.fogColor = loc("uFogColor");
    p.texScale = loc("uTexScale");
    p.texOffset = loc("uTexOffset");
    p.arc = loc("uArc");
    p.ring = loc("uRing");
    p.emptyColor = loc("uEmptyColor");
    p.screen = loc("uScreen");
    p.invViewProj = loc("uInvViewProj");
    p.skyTop = loc("uSkyTop");
    p.skyHorizon = loc("uSkyHorizon");
    p.rim = loc("uRim");
    p.time = loc("uTime");
    // A sampler's unit is stored in the program, so setting it once is enough as long as the draws
    // bind their texture to GL_TEXTURE0. glUniform writes to the program in use, hence the call
    // before it.
    glUseProgram(p.id);
    if (p.tex >= 0) glUniform1i(p.tex, 0);
    return true;
}

// Needs a current GL context. It stops at the first failure with a message in `error` and leaves
// _ready false, and BeginTarget then refuses to start.
bool GlRenderBackend::Init(bool gles, std::string& error) {
    // Both stages declare some uniforms (the camera, the lighting kind): ES wants their precisions
    // to match, and an int defaults to highp in a vertex shader but mediump in a fragment one.
    _header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // Stays 0 when the driver has neither extension, and TextureFor then leaves anisotropic
    // filtering alone.
    _maxAnisotropy = 0.f;
    if (GlHasExtension("GL_EXT_texture_filter_anisotropic") || GlHasExtension("GL_ARB_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &_maxAnisotropy);
    }
    // A software rasterizer (Mesa's llvmpipe, softpipe) pays for every extra sample: there,
    // anisotropic filtering tripled the frame's cost on the tiled ground and roads, while
    // mipmaps alone keep the soft patterns calm. GPUs filter it nearly for free.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string rendererName = renderer ? renderer : "";
    // For the same reason it blends two mipmap levels only on a GPU: one level, bilinear, costs a
    // software rasterizer half the texel reads on the ground and road that fill the screen.
    _softwareRasterizer =
        rendererName.find("llvmpipe") != std::string::npos || rendererName.find("softpipe") != std::string::npos;
    if (_softwareRasterizer) _maxAnisotropy = 0.f;
    // DrawMesh casts a MeshVariant to the index of this table, so the rows must follow the enum:
    // unlit, unlit textured, toon, toon textured, water. Water has TEXTURED 1, though its branch
    // samples the ripples either way.
    static constexpr const char* kVariantDefines[kMeshVariants] = {
        "#define LIT 0\n#define TEXTURED 0\n", "#define LIT 0\n#define TEXTURED 1\n",
        "#define LIT 1\n#define TEXTURED 0\n", "#define LIT 1\n#define TEXTURED 1\n",
        "#define LIT 2\n#define TEXTURED 1\n"};
    for (int v = 0; v < kMeshVariants; ++v) {
        if (!Build(_meshPrograms[v], kMeshVs, kMeshFs, error, kVariantDefines[v])) return false;
    }
    // DrawQuads indexes the programs with its `mode`, so each row's position must equal its MODE
    // value.
    static constexpr const char* kQuadDefines[kQuadModes] = {"#define MODE 0\n", "#define MODE 1\n",
                                                             "#define MODE 2\n"};
    for (int m = 0; m < kQuadModes; ++m) {
        if (!Build(_quadPrograms[m], kQuadVs, kQuadFs, error, kQuadDefines[m])) return false;
    }
    if (!Build(_shadow, kShadowVs, kShadowFs, error) || !Build(_screen, kScreenVs, kScreenFs, error) ||
        !Build(_sky, kSkyVs, kSkyFs, error)) {
        return false;
    }
    // Must exist before the shadow vertex array is set up below, because BindInstanceAttributes
    // records this buffer in it.
    glGenBuffers(1, &_instanceBuffer);

    // Left without attributes: the sky's vertex shader makes its corners from gl_VertexID, but a
    // core profile still wants a vertex array bound for any draw.
    glGenVertexArrays(1, &_skyVao);

    // Quads: one interleaved stream, indices shared by every batch.
    glGenVertexArrays(1, &_quadVao);
    glGenBuffers(1, &_quadBuffer);
    glGenBuffers(1, &_quadIndices);
    glBindVertexArray(_quadVao);
    // glVertexAttribPointer remembers the buffer bound at the time of the call. The quad draws can
    // therefore refill _quadBuffer and draw without describing its layout again.
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glEnableVertexAttribArray(APos);
    glVertexAttribPointer(APos, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(AUv);
    glVertexAttribPointer(AUv, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(AColor);
    glVertexAttribPointer(AColor, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    EnsureQuadIndices(256);

    // Shadow discs: the XZ square [-1, 1]^2, instanced.
    const float square[] = {-1, 0, -1, 1, 0, -1, 1, 0, 1, -1, 0, -1, 1, 0, 1, -1, 0, 1};
    glGenVertexArrays(1, &_shadowVao);
    glGenBuffers(1, &_shadowBuffer);
    // Two triangles of plain positions, 12 bytes each, followed by the same per-instance matrix
    // and tint that meshes use.
    glBindVertexArray(_shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(square), square, GL_STATIC_DRAW);
    glEnableVertexAttribArray(APos);
    glVertexAttribPointer(APos, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
    BindInstanceAttributes();
    // With no vertex array bound, a later index buffer bind cannot slip into the shadow one.
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    // One white texel stands for "no texture": multiplying by it changes nothing. DrawMesh also
    // compares names with it to choose a variant that does not sample at all.
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // GL holds an error until it is read, so this one query covers the object setup above.
    const GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        error = "GL error " + std::to_string(status) + " while setting up the renderer";
        return false;
    }
    _ready = true;
    return true;
}

// Adds the per-instance attributes to whichever vertex array the caller has bound. The array
// remembers the buffer's name and not its contents, so UploadInstances can refill _instanceBuffer
// before each draw without another call here.
void GlRenderBackend::BindInstanceAttributes() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // A matrix attribute is fed as four vec4 columns, 16 bytes apart: column 2 goes to slot 6, 32
    // bytes into the matrix. The divisor of 1 moves on once per instance instead of once per
    // vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(AModel + c);
        glVertexAttribPointer(AModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(offsetof(MeshInstance, model) + sizeof(float) * 4 * c));
        glVertexAttribDivisor(AModel + c, 1);
    }
    glEnableVertexAttribArray(ATint);
    glVertexAttribPointer(ATint, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(ATint, 1);
}

// Makes the shared index buffer cover at least `quads` quads and never shrinks it. Doubling keeps
// rebuilds rare: with room for 256, a request for 600 goes through 512 to 1024. When it grows it
// leaves _quadVao bound, so callers bind their own state afterwards.
void GlRenderBackend::EnsureQuadIndices(size_t quads) {
    if (quads <= _quadIndexCapacity) return;
    size_t capacity = std::max<size_t>(_quadIndexCapacity * 2, 256);
    while (capacity < quads) capacity *= 2;
    std::vector<uint32_t> indices(capacity * 6);
    for (uint32_t q = 0; q < capacity; ++q) {
        const uint32_t b = q * 4;
        // Both triangles share the diagonal from the first to the third vertex, so a quad's four
        // vertices must go round its outline. Quad 1 becomes 4 5 6 and 4 6 7.
        const uint32_t tri[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::memcpy(&indices[q * 6], tri, sizeof(tri));
    }
    // The index buffer binding is part of the bound vertex array. Without this line the bind below
    // would replace the indices of whatever mesh was drawn last.
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    _quadIndexCapacity = capacity;
}

// Places the picture inside the framebuffer, measured from GL's bottom-left corner. The viewport
// follows at the next BeginFrame or EndTarget. A framebuffer size of 0 means no bars, as
// Letterboxed then answers false.
void GlRenderBackend::SetTargetArea(int x, int y, int framebufferWidth, int framebufferHeight) {
    _areaX = std::max(x, 0);
    _areaY = std::max(y, 0);
    _framebufferWidth = std::max(framebufferWidth, 0);
    _framebufferHeight = std::max(framebufferHeight, 0);
}

// Compares against the picture size stored by BeginFrame, so that has to be set first. A 1600x900
// picture in a 1600x1000 framebuffer counts as letterboxed even at offset 0.
bool GlRenderBackend::Letterboxed() const {
    return _framebufferWidth > 0 && _framebufferHeight > 0 &&
           (_areaX != 0 || _areaY != 0 || _framebufferWidth != _width || _framebufferHeight != _height);
}

// Confines draws and clears to a box in picture pixels, counted from the bottom-left. The area's
// offset is added because glScissor counts from the framebuffer's corner. A reversed box is made
// empty, since GL rejects negative sizes.
void GlRenderBackend::ScissorToArea(float x0, float y0, float x1, float y1) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(_areaX + static_cast<GLint>(x0), _areaY + static_cast<GLint>(y0),
              static_cast<GLsizei>(std::max(x1 - x0, 0.f)), static_cast<GLsizei>(std::max(y1 - y0, 0.f)));
}

void GlRenderBackend::BeginFrame(int width, int height) {
    // At most one frame in flight: a driver that draws behind the program's back (Mesa's
    // software rasterizer) would otherwise queue frame after frame, and their memory with them,
    // whenever the game runs below the display's rate. The game's work for this frame has
    // already overlapped the last one's drawing by now.
    if (_inFlight) {
        // The timeout is in nanoseconds, so a stuck driver holds the game for a second at most.
        // The flush bit pushes the fence out to the GPU; one still waiting in the queue could not
        // signal.
        glClientWaitSync(static_cast<GLsync>(_inFlight), GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(static_cast<GLsync>(_inFlight));
        _inFlight = nullptr;
    }
    _stats = {};
    _width = width;
    _height = height;
    ++_frame;
    // glClear obeys both the scissor box and the depth mask, so state left over from earlier
    // drawing would keep part of the framebuffer from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (Letterboxed()) {
        // The bars: cleared once, then every clear and draw of the frame stays inside the area.
        glViewport(0, 0, _framebufferWidth, _framebufferHeight);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ScissorToArea(0.f, 0.f, static_cast<float>(width), static_cast<float>(height));
    }
    glViewport(_areaX, _areaY, width, height);
}

// Copies the stored view into one program and leaves that program in use. Uniforms stay with their
// program, so once per view serves all its draws; locations of -1 are skipped, which lets the same
// code serve every shader.
void GlRenderBackend::SetViewUniforms(const Program& p) {
    glUseProgram(p.id);
    if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &_viewProj[0][0]);
    if (p.camPos >= 0) glUniform3fv(p.camPos, 1, &_view.cameraPosition.x);
    if (p.fog >= 0) glUniform4f(p.fog, _view.fogStart, _view.fogEnd, _view.fog ? 1.f : 0.f, 0.f);
    if (p.fogColor >= 0) glUniform3f(p.fogColor, _view.fogColor.r, _view.fogColor.g, _view.fogColor.b);
    if (p.sunDir >= 0) glUniform3fv(p.sunDir, 1, &_view.sunDirection.x);
    if (p.sunColor >= 0) {
        glUniform3f(p.sunColor, _view.sunColor.r * _view.sunIntensity, _view.sunColor.g * _view.sunIntensity,
                    _view.sunColor.b * _view.sunIntensity);
    }
    if (p.ambient >= 0) glUniform3f(p.ambient, _view.ambient.r, _view.ambient.g, _view.ambient.b);
    if (p.rim >= 0) {
        const float k = _view.rimStrength;
        // The fourth value is no colour: the toon shader reads it as the sun's share on the shaded
        // side, so the strength is not multiplied in. With a shade level of 0.6 a face turned from
        // the sun keeps 60% of the sunlight.
        glUniform4f(p.rim, _view.rimColor.r * k, _view.rimColor.g * k, _view.rimColor.b * k, _view.shadeLevel);
    }
    if (p.skyHorizon >= 0) glUniform3f(p.skyHorizon, _view.skyHorizon.r, _view.skyHorizon.g, _view.skyHorizon.b);
    if (p.time >= 0) glUniform1f(p.time, _view.time);
}

// Stores the camera and light, hands them to the mesh, quad and shadow programs and clears. The
// screen program needs only the picture size and the sky gets its values when it is drawn, so
// neither is touched here. Target state must be settled before this call, as the flip and the
// winding depend on it.
void GlRenderBackend::BeginView(const ViewParams& view) {
    DrawPendingSky();  // the previous view's
    // Replaced only after the call above, which still reads the previous camera and sky colours.
    _view = view;
    _viewProj = view.projection * view.view;
    // GL textures start at the bottom row, the UI samples from the top: draw targets upside down.
    if (_intoTarget) _viewProj = glm::scale(Matrix4(1.f), Vector3(1.f, -1.f, 1.f)) * _viewProj;
    for (const Program& p : _meshPrograms) SetViewUniforms(p);
    for (const Program& p : _quadPrograms) SetViewUniforms(p);
    SetViewUniforms(_shadow);
    glDepthMask(GL_TRUE);
    if (view.clearColor) {
        glClearColor(view.clearWith.r, view.clearWith.g, view.clearWith.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // This view draws over the picture already there. Only the depth goes, so that nothing
        // from an earlier view hides its meshes.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The sky waits for the opaque pass: drawn at the far plane behind the depth test, only the
    // pixels nothing covers are shaded (a software rasterizer pays for every shaded pixel).
    _skyPending = view.clearColor && view.drawSky;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Mirroring the image for a target also reverses the winding on screen. The front face has to
    // change with it, or culling would remove the visible sides.
    glFrontFace(_intoTarget ? GL_CCW : GL_CW);  // content winds clockwise seen from the front
}

// Draws the waiting sky and drops the flag, so further calls in the same view do nothing. It
// changes the program, blending and culling, which is why draws call it before setting up their
// own state.
void GlRenderBackend::DrawPendingSky() {
    if (!_skyPending) return;
    _skyPending = false;
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly at depth 1, the value the clear left behind. GL_LESS would reject it
    // everywhere; GL_LEQUAL lets it through just where no mesh has written a nearer depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(_sky.id);
    // _viewProj already contains the flip for targets, so its inverse takes the flip out again and
    // the rays point the right way there too.
    const Matrix4 inv = glm::inverse(_viewProj);
    glUniformMatrix4fv(_sky.invViewProj, 1, GL_FALSE, &inv[0][0]);
    glUniform3fv(_sky.camPos, 1, &_view.cameraPosition.x);
    glUniform3f(_sky.skyTop, _view.skyTop.r, _view.skyTop.g, _view.skyTop.b);
    glUniform3f(_sky.skyHorizon, _view.skyHorizon.r, _view.skyHorizon.g, _view.skyHorizon.b);
    glBindVertexArray(_skyVao);
    // The vertex ids give the corners (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
    // whole screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
    ++_stats.triangles;
    ++_stats.instances;
}

// Returns the GPU copy of a mesh, refreshed if needed, and marks it as used in this frame. A new
// id starts with vertex array 0 and gets its objects here; an unchanged version returns at once.
// Buffers are refilled whole, so any change to a mesh's data has to come with a new version.
GlRenderBackend::GpuMesh& GlRenderBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = _meshes[mesh.id()];
    g.lastUsed = _frame;
    if (g.vao != 0 && g.version == mesh.version()) return g;
    const bool fresh = g.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(5, g.buffers);
    }
    // Meshes changed every frame (skinned ones) are streamed; the rest are static.
    const GLenum usage = fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // The attribute and index buffer settings below are all recorded in this vertex array, so
    // DrawMesh only has to bind it.
    glBindVertexArray(g.vao);
    auto stream = [&](int slot, GLuint attribute, GLint size, const void* data, size_t bytes) {
        glBindBuffer(GL_ARRAY_BUFFER, g.buffers[slot]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    const size_t n = mesh.positions.size();
    stream(0, APos, 3, mesh.positions.data(), n * sizeof(Vector3));
    // A list of another length than the positions is left out, as drawing would read past the end
    // of a shorter one.
    if (mesh.normals.size() == n) {
        stream(1, ANormal, 3, mesh.normals.data(), n * sizeof(Vector3));
    } else {
        glDisableVertexAttribArray(ANormal);
    }
    // The flag tells DrawMesh to supply a constant instead: with the array switched off, the
    // shader reads the same current value for each vertex.
    g.hasUvs = mesh.uvs.size() == n && n > 0;
    if (g.hasUvs) {
        stream(2, AUv, 2, mesh.uvs.data(), n * sizeof(Vector2));
    } else {
        glDisableVertexAttribArray(AUv);
    }
    g.hasColors = mesh.colors.size() == n && n > 0;
    if (g.hasColors) {
        stream(3, AColor, 4, mesh.colors.data(), n * sizeof(Color));
    } else {
        glDisableVertexAttribArray(AColor);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.buffers[4]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), usage);
    // The instance buffer keeps its name for the backend's whole life, so pointing at it once per
    // vertex array is enough.
    if (fresh) BindInstanceAttributes();
    g.version = mesh.version();
    return g;
}

// Gives the GL name to draw an id with, uploading pixels when the copy is missing or old. Render
// targets are asked before Textures. Unknown ids and pixel data shorter than width * height * 4
// get the white texel, so GL does not read past the vector. An upload changes the current binding,
// so callers bind the result themselves.
uint32_t GlRenderBackend::TextureFor(TextureId id) {
    if (id == 0) return _white;
    if (const uint32_t target = _targets.TextureName(id)) return target;
    const TextureData* data = Textures::Get(id);
    if (!data || data->width <= 0 || data->height <= 0 ||
        data->rgba.size() < static_cast<size_t>(data->width) * data->height * 4) {
        return _white;
    }
    GpuTexture& t = _textures[id];
    t.lastUsed = _frame;
    if (t.name != 0 && t.version == data->version) return t.name;
    // A painted texture changes a little every frame: send only the rectangle that moved since
    // the copy we hold, straight out of the full rows.
    if (t.name != 0 && data->changedSince != 0 && t.version == data->changedSince && t.width == data->width &&
        t.height == data->height) {
        // Cut to the texture's bounds, since GL refuses a rectangle that sticks out: in a 100x100
        // texture {90, 90, 120, 110} becomes {90, 90, 100, 100}.
        const TexelRect r = data->changed.Intersect({0, 0, data->width, data->height});
        glBindTexture(GL_TEXTURE_2D, t.name);
        if (!r.empty()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // GL is told the full row width and where to start, so the pointer stays at the first
            // pixel. With width 256, x0 = 10 and y0 = 2 it begins reading at texel 2 * 256 + 10 =
            // 522.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, data->width);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y0);
            glTexSubImage2D(GL_TEXTURE_2D, 0, r.x0, r.y0, r.width(), r.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            data->rgba.data());
            // Unpack settings belong to the context; left set, they would skew the next full
            // upload.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
            // Only the largest level was changed. The smaller ones still hold the old pixels until
            // they are rebuilt.
            if (data->filterLinear) glGenerateMipmap(GL_TEXTURE_2D);
        }
        // Moved on even when the rectangle was empty, so the next partial change finds the version
        // it builds on.
        t.version = data->version;
        return t.name;
    }
    if (t.name == 0) glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data->width, data->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 data->rgba.data());
    const GLint filter = data->filterLinear ? GL_LINEAR : GL_NEAREST;
    // Anything smoothly filtered may be seen small (a gate's icon far up the road) and must not
    // shimmer: trilinear mipmaps. Tiled textures (ground and road patterns) are also seen at a
    // grazing slant, where mipmaps alone either blur them or, picked along the short axis, leave
    // moire stripes: anisotropic filtering samples along the stretch, where the driver has it.
    if (data->filterLinear) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        _softwareRasterizer ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        // Capped both by what the driver offers and by kAnisotropy, and kept to repeating
        // textures.
        if (data->repeat && _maxAnisotropy > 1.f) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(_maxAnisotropy, kAnisotropy));
        }
    } else {
        // GL's default minifying filter expects mipmaps, and a texture without them would count as
        // incomplete, so a plain filter has to be set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = data->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The version and the size together decide next time whether the copy is current or can take a
    // partial update.
    t.version = data->version;
    t.width = data->width;
    t.height = data->height;
    return t.name;
}

// Replaces the whole buffer on each draw. glBufferData lets the driver hand out new storage
// instead of waiting for an earlier draw that still reads the old one.
void GlRenderBackend::UploadInstances(std::span<const MeshInstance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

// Draws one part of a mesh for all its instances in a single call. Uploads come first because they
// change buffer, vertex array and texture bindings; the state for the draw is set after them. An
// empty part or instance list returns before anything is uploaded.
void GlRenderBackend::DrawMesh(const Mesh& mesh, size_t subMesh, const Material& material,
                               std::span<const MeshInstance> instances, DrawPass pass) {
    // Blending mixes with the colour already in the picture, so the sky must be there before the
    // first transparent surface. Opaque draws leave it waiting.
    if (pass == DrawPass::Transparent) DrawPendingSky();
    const SubMesh range = mesh.subMesh(subMesh);
    if (instances.empty() || range.indexCount == 0) return;
    GpuMesh& g = Upload(mesh);
    UploadInstances(instances);
    const bool water = material.shader == ShaderKind::Water;
    TextureId texture = material.mainTexture();
    // The water shader reads its ripples from the texture, so a material without one gets the
    // built-in pattern instead of flat white.
    if (water && texture == 0) texture = BuiltinTextures::Get("Ripples");
    const uint32_t textureName = TextureFor(texture);
    // Without a texture of its own (white) a mesh skips the sample.
    const bool textured = textureName != _white;
    MeshVariant variant = textured ? MeshVariant::UnlitTextured : MeshVariant::Unlit;
    if (water) {
        variant = MeshVariant::Water;
    } else if (material.shader == ShaderKind::Lit) {
        variant = textured ? MeshVariant::ToonTextured : MeshVariant::Toon;
    }
    const Program& program = _meshPrograms[static_cast<int>(variant)];
    glUseProgram(program.id);
    glUniform4f(program.color, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform2f(program.texScale, material.textureScale.x, material.textureScale.y);
    glUniform2f(program.texOffset, material.textureOffset.x, material.textureOffset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureName);
    glBindVertexArray(g.vao);
    // Constant attribute values are context state, not part of the vertex array, so an earlier
    // mesh's values could still be set. White leaves the tint and material colour unchanged.
    if (!g.hasUvs) glVertexAttrib2f(AUv, 0.f, 0.f);
    if (!g.hasColors) glVertexAttrib4f(AColor, 1.f, 1.f, 1.f, 1.f);
    if (material.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    // A transparent material blends even when it comes in another pass. Depth is tested but not
    // written, so a surface drawn later behind this one still shows through.
    if (pass == DrawPass::Transparent || material.isTransparent()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // With an index buffer bound, the pointer argument is a byte offset into it: firstIndex 300
    // becomes 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances.size()));
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<uint64_t>(range.indexCount / 3) * instances.size();
    _stats.instances += static_cast<uint32_t>(instances.size());
}

// Draws all the discs in one instanced call. Each instance's matrix places the square and the
// alpha of its colour sets the darkness; the shader ignores the rest of that colour.
void GlRenderBackend::DrawShadows(std::span<const MeshInstance> discs) {
    DrawPendingSky();
    if (discs.empty()) return;
    UploadInstances(discs);
    glUseProgram(_shadow.id);
    glBindVertexArray(_shadowVao);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the discs slightly nearer in depth, so one lying flat on the ground does not flicker
    // against it.
    glPolygonOffset(-1.f, -1.f);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(discs.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
    _stats.triangles += 2 * discs.size();
    _stats.instances += static_cast<uint32_t>(discs.size());
}

// Draws world-space quads of four vertices each, blended and depth tested. Vertices that do not
// make up a full quad are dropped: 10 vertices draw 2 quads.
void GlRenderBackend::DrawQuads(const Material& material, TextureId texture, std::span<const QuadVertex> vertices) {
    DrawPendingSky();
    const size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    EnsureQuadIndices(quads);
    int mode = 0;
    // A ring keeps its own shader with or without a texture. A particle gets the soft dot only
    // when it has none; with one it is drawn as an ordinary textured quad.
    if (material.shader == ShaderKind::Ring) {
        mode = 2;
    } else if (material.shader == ShaderKind::Particle && texture == 0) {
        mode = 1;
    }
    const Program& program = _quadPrograms[mode];
    glUseProgram(program.id);
    glUniform4f(program.color, material.color.r, material.color.g, material.color.b, material.color.a);
    if (mode == 2) {
        // The shader leaves this many degrees empty, counted back from the top: 90 fills the ring
        // clockwise from 0 to 270 and gives the rest the empty colour.
        glUniform1f(program.arc, material.GetFloat("_Arc2", 0.f));
        glUniform1f(program.ring, material.GetFloat("_InnerRadius", 0.7f));
        const Color empty =
            material.colors.count("_EmptyColor") ? material.GetColor("_EmptyColor") : Color(1, 1, 1, 0.18f);
        glUniform4f(program.emptyColor, empty.r, empty.g, empty.b, empty.a);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    // Sized by whole quads, so leftover vertices are not uploaded. The layout was recorded in
    // _quadVao by Init and stays valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
    ++_stats.instances;
    _stats.triangles += quads * 2;
}

// Draws quads in picture pixels, cut to `clip`. The depth test is off, so order alone decides what
// lies on top: later calls cover earlier ones.
void GlRenderBackend::DrawScreenQuads(TextureId texture, const ClipRect& clip, std::span<const QuadVertex> vertices) {
    DrawPendingSky();
    const size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    EnsureQuadIndices(quads);
    glUseProgram(_screen.id);
    glUniform2f(_screen.screen, static_cast<float>(_width), static_cast<float>(_height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A clip that takes in the whole picture leaves the scissor as the frame set it.
    const bool clips = clip.x > 0.f || clip.y > 0.f || clip.x + clip.width < _width || clip.y + clip.height < _height;
    const float w = static_cast<float>(_width), h = static_cast<float>(_height);
    if (clips) {
        // Pixels from the top-left to GL's bottom-left scissor box.
        const float x0 = std::max(clip.x, 0.f), y0 = std::max(clip.y, 0.f);
        const float x1 = std::min(clip.x + clip.width, w);
        const float y1 = std::min(clip.y + clip.height, h);
        // The vertical ends swap as y turns over: in a picture 600 high, a clip from y = 100 to
        // 150 becomes 450 to 500 from the bottom.
        ScissorToArea(x0, h - y1, x1, h - y0);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    if (clips) {
        // Goes back to the frame's own limit. With bars the scissor stays on, or later draws and
        // clears could reach into them.
        if (Letterboxed()) {
            ScissorToArea(0.f, 0.f, w, h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    glEnable(GL_DEPTH_TEST);
    ++_stats.drawCalls;
    ++_stats.instances;
    _stats.triangles += quads * 2;
}

void GlRenderBackend::CollectUnused() {
    // Meshes and textures not drawn for a while are let go; they upload again if they come back.
    constexpr int64_t kKeepFrames = 300;
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // Counted in frames since the last use, not in seconds, so the time an object is kept
        // varies with the frame rate.
        if (_frame - it->second.lastUsed > kKeepFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(5, it->second.buffers);
            // erase returns the element after the removed one, so the iterator must not be
            // advanced a second time.
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A texture released from Textures goes at the next pass, however recently it was drawn.
        if (_frame - it->second.lastUsed > kKeepFrames || !Textures::Get(it->first)) {
            glDeleteTextures(1, &it->second.name);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Finishes the frame and resets the shared state. A sky still waiting is drawn here, which covers
// a view that had opaque meshes only.
void GlRenderBackend::EndFrame() {
    DrawPendingSky();
    // Signals once the GPU has finished everything issued up to here; the next BeginFrame waits
    // for it. A fence already held is kept, as overwriting it would lose the object.
    if (!_inFlight) _inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // The sweep runs on every 60th frame, so things outlive the limit a little: a mesh last drawn
    // in frame 10 survives the pass at 300 and goes at 360.
    if (_frame % 60 == 0) {
        CollectUnused();
        _targets.CollectReleased();
    }
}

// Sends the following views into a texture. On false nothing is redirected, and drawing would
// still go where it went before.
bool GlRenderBackend::BeginTarget(TextureId texture, int width, int height, const Color& clear) {
    if (!_ready) return false;
    // The waiting sky belongs to the framebuffer bound now, so it has to be drawn before the
    // binding changes.
    DrawPendingSky();
    if (!_targets.Bind(texture, width, height, clear)) return false;
    // BeginView reads this flag for the flip and the winding, so a view for the target has to
    // begin after this call.
    _intoTarget = true;
    return true;
}

// Returns to the window and restores its viewport and scissor. The stored view is still the
// target's, so drawing into the window again needs a new BeginView.
void GlRenderBackend::EndTarget() {
    // Comes before the window is bound again, so that the target's sky lands in the target.
    DrawPendingSky();
    _intoTarget = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(_areaX, _areaY, _width, _height);
    if (Letterboxed()) ScissorToArea(0.f, 0.f, static_cast<float>(_width), static_cast<float>(_height));
}

// Copies the framebuffer out as tightly packed RGB with the top row first. When the read fails it
// returns false and `rgb` keeps what it held, though the width and height are already set.
bool GlRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgb) {
    DrawPendingSky();
    // The whole framebuffer, bars included: what the window shows.
    width = _framebufferWidth > 0 ? _framebufferWidth : _width;
    height = _framebufferHeight > 0 ? _framebufferHeight : _height;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    // GL keeps an error until someone asks: one left by an earlier call (on OpenGL ES the
    // developer overlay's toolkit asks for desktop-only state every frame) is not the read's own.
    // (A few at most: a lost context may keep answering with an error.)
    GLenum stale = glGetError();
    for (int i = 0; i < 8 && stale != GL_NO_ERROR; ++i, stale = glGetError()) {
        spdlog::debug("screenshot: GL error 0x{:x} from an earlier call cleared before the read", stale);
    }
    // RGBA bytes: the one format every GL, OpenGL ES 3 and WebGL2 reads.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        spdlog::error("screenshot: reading the {}x{} frame failed with GL error 0x{:x}", width, height, error);
        return false;
    }
    rgb.resize(static_cast<size_t>(width) * height * 3);
    // GL rows start at the bottom; PNG rows at the top.
    for (int y = 0; y < height; ++y) {
        // Rows are taken from the far end: at height 4, output row 0 comes from GL row 3. Source
        // pixels are 4 bytes and output pixels 3, so the alpha falls away.
        const uint8_t* src = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
        uint8_t* dst = &rgb[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return true;
}

}  // namespace engine
