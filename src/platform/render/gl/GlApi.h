// The OpenGL functions the renderer calls: through epoxy on the desktop, emscripten's WebGL2
// bindings (the OpenGL ES 3.0 headers) in a browser.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// The extensions' names, after the core functions they extend.
#include <GLES2/gl2ext.h>
#include <emscripten/html5_webgl.h>

#include <cstring>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

inline bool GlHasExtension(const char* name) {
#ifdef __EMSCRIPTEN__
    // WebGL names its extensions without the "GL_" prefix, and one must be enabled to be used.
    if (std::strncmp(name, "GL_", 3) == 0) name += 3;
    return emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(), name) == EM_TRUE;
#else
    return epoxy_has_gl_extension(name);
#endif
}

}  // namespace engine
