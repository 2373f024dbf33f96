// The stb functions the engine calls (tinygltf's image decoding among them). The desktop links
// Debian's prebuilt libstb; the browser build compiles the same headers' implementations here.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
