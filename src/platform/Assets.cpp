/*
 * Builds the paths of scenes, art, sounds and music under one root and reads files through a
 * reader that can be swapped. Scene lookup goes through the folders in order and takes the first
 * match.
 */
#include "platform/Assets.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace burger {

namespace {
// Binary mode keeps the bytes as stored; a file that can't be opened gives no value rather than an
// empty text.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

Assets::Assets(std::string root) : root_(std::move(root)), reader_(readFile) {
    sceneFolders_.push_back(root_ + "/scenes");
}

void Assets::addSceneFolder(const std::string& folder) {
    // Goes to the front, so the folder added last is searched first.
    sceneFolders_.insert(sceneFolders_.begin(), folder);
}

std::optional<std::string> Assets::findScene(const std::string& name) const {
    for (const std::string& folder : sceneFolders_) {
        std::string path = folder + "/" + name + ".json";
        if (exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::string Assets::spritePath(const std::string& sprite) const { return root_ + "/art/" + sprite + ".svg"; }
std::string Assets::soundPath(const std::string& sound) const { return root_ + "/sounds/" + sound + ".json"; }
std::string Assets::musicPath(const std::string& music) const { return root_ + "/music/" + music + ".json"; }

std::optional<std::string> Assets::read(const std::string& path) const { return reader_(path); }

bool Assets::exists(const std::string& path) const {
    std::error_code ignored;
    // The error code keeps the disk test from throwing; a path not on disk may still be known to
    // the reader.
    return std::filesystem::is_regular_file(path, ignored) || reader_(path).has_value();
}

} // namespace burger
