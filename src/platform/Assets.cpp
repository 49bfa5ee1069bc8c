/*
 * Builds the paths of scenes, art, sounds and music, and sends each read or existence test through
 * two replaceable functions, which use the file system until setSource is called.
 */
#include "platform/Assets.hpp"

namespace burger {

Assets::Assets(std::string root)
    : root_(std::move(root)),
      reader_([](const std::string& path, FileKind kind) { return readBoundedFile(path, kind); }),
      finder_(fileExists) {
    sceneFolders_.push_back(root_ + "/scenes");
}

void Assets::addSceneFolder(const std::string& folder) {
    // Added at the front, so the latest folder wins: after adding A and then B, the search order
    // is B, A, root/scenes.
    sceneFolders_.insert(sceneFolders_.begin(), folder);
}

void Assets::setSource(Reader reader, Finder finder) {
    // Both are replaced together because findScene trusts the finder for a path that read then
    // hands to the reader.
    reader_ = std::move(reader);
    finder_ = std::move(finder);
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

std::optional<std::string> Assets::read(const std::string& path, FileKind kind) const { return reader_(path, kind); }

bool Assets::exists(const std::string& path) const { return finder_(path); }

} // namespace burger
