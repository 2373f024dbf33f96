// The one-line form every asset problem takes, `file: field.path: problem`, and the field paths
// inside it: dotted names with indices (`levels[3].objects[0].action`), map keys as names
// (`tints.Desert`). Readers, loaders and the asset checker build their messages with these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// "file: path: problem", or "file: problem" when the problem is about the whole file.
inline std::string ErrorLine(std::string_view file, std::string_view fieldPath, std::string_view problem) {
    std::string line;
    line.reserve(file.size() + fieldPath.size() + problem.size() + 4);
    line.append(file).append(": ");
    if (!fieldPath.empty()) line.append(fieldPath).append(": ");
    line.append(problem);
    return line;
}

inline std::string FieldPathJoin(std::string_view base, std::string_view name) {
    if (base.empty()) return std::string(name);
    std::string path;
    path.reserve(base.size() + name.size() + 1);
    path.append(base).append(".").append(name);
    return path;
}

inline std::string FieldPathIndex(std::string_view base, size_t index) {
    std::string path(base);
    path.append("[").append(std::to_string(index)).append("]");
    return path;
}

}  // namespace engine
