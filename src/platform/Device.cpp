/*
 * Gives a platform as a fixed lowercase word, never null.
 */
#include "platform/Device.hpp"

namespace burger {

const char* platformName(Platform platform) {
    return platform == Platform::Android ? "android" : "desktop";
}

} // namespace burger
