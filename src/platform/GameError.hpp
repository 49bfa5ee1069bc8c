#pragma once

#include <stdexcept>
#include <string>

namespace burger {

// An error in the game's data or in how it is used: a bad scene file, a missing
// sprite, an unknown operation. It carries a message that says where, so the game
// can refuse to go on with a clear line instead of running with a hole in it.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace burger
