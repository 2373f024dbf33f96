// ContentVersion: a short fingerprint of the content that decides how the game plays: every JSON
// asset under a content root (configuration, templates, scenes, levels), by path and bytes. Art
// (meshes, images, sounds) does not enter it. Two roots with the same fingerprint play alike.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// 16 hex digits (64-bit FNV-1a over the sorted relative paths and file contents); "" when the
// root cannot be read.
std::string ContentVersion(const std::filesystem::path& root);

}  // namespace engine
