// Any text as the game's settings file (settings.json in the user folder): read and
// checked. Ignoring it, said in the log, is the only acceptable way out.
#include "FuzzText.hpp"

#include "platform/UserSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    burger::UserSettings::soundIn(burger::fuzz::text(data, size), [](const std::string&) {});
    return 0;
}
