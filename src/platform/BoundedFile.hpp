#pragma once

#include "platform/GameError.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace burger {

// Every file the game reads is one of these kinds, each read with a bound of its own:
// far above what the game's own files weigh (the largest scene 17 kB, picture 180 kB,
// sound 5 kB, music 1 kB, play script 5 kB), far below what would exhaust memory.
enum class FileKind { Scene, Picture, Sound, Music, Settings, PlayScript };

std::size_t maxBytesOf(FileKind kind);
// As an error names it: "scene", "picture", ...
const char* nameOf(FileKind kind);

// A file that is there but is not one to read: a folder, a pipe, a device, or larger
// than its kind may be. Its message names the file. Game data refused so is bad data.
class FileRefused : public GameError {
public:
    using GameError::GameError;
};

// Whether anything is at `path`, seen without opening it (a pipe would block an open).
bool fileExists(const std::string& path);

// `path` opened for reading, once it is seen to be a regular file of at most `maxBytes`
// (its type looked at before it is opened, and again on what was opened): the open file,
// or -1 where nothing is there. Throws FileRefused for anything else, naming the file as
// one of `kind`. With `followLinks` false a link is refused too.
int openBoundedFile(const std::string& path, std::size_t maxBytes, const char* kind, bool followLinks = true);

// The whole of a file of `kind`, or none where nothing is there; throws FileRefused where
// it is not a regular file of its kind's size or cannot be read.
std::optional<std::string> readBoundedFile(const std::string& path, FileKind kind);

} // namespace burger
