#pragma once

#include "platform/BoundedFile.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace burger {

// Where the game's files are: scenes, art and sounds under one folder, with
// extra scene folders (fixtures, stand-ins) searched before the game's own. Files are
// read through a replaceable source, so a phone can read them from inside its package.
class Assets {
public:
    // A file's whole text, none where it is not there; throws FileRefused where it is there
    // but not a regular file of its kind's size.
    using Reader = std::function<std::optional<std::string>(const std::string& path, FileKind kind)>;
    // Whether a file is there, found without reading it.
    using Finder = std::function<bool(const std::string& path)>;

    explicit Assets(std::string root);

    const std::string& root() const { return root_; }
    void addSceneFolder(const std::string& folder);
    void setSource(Reader reader, Finder finder);

    // The scene file for a scene name, e.g. "scene 2" -> scenes/scene 2.json.
    std::optional<std::string> findScene(const std::string& name) const;
    std::string spritePath(const std::string& sprite) const;
    std::string soundPath(const std::string& sound) const;
    std::string musicPath(const std::string& music) const;

    std::optional<std::string> read(const std::string& path, FileKind kind) const;
    bool exists(const std::string& path) const;

private:
    std::string root_;
    std::vector<std::string> sceneFolders_;
    Reader reader_;
    Finder finder_;
};

} // namespace burger
