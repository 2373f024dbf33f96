// The one translation unit that compiles tinygltf's implementation (header-only library). Kept out
// of unity batches so its many file-local names never meet ours. Images decode through Debian's
// stb_image (linked from libstb); models are read from memory only: no file system access and no
// external images, so a content file can never make the loader open another file.
// Its writer still names file streams when the file system is switched off.
#include <fstream>
#include <sstream>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>
