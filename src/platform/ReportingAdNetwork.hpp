#pragma once

#include "platform/AdNetwork.hpp"

#include <functional>
#include <string>

namespace burger {

// A stand-in for an ad network's adapter: one line for the audience, for every request
// and for every ad it would show, said where the platform's diagnostics go (standard
// error on a desktop, the console in a browser, where standard error reads as errors).
class ReportingAdNetwork : public AdNetwork {
public:
    using Say = std::function<void(const std::string& line)>;
    // Standard error where `say` is empty.
    explicit ReportingAdNetwork(Say say = {});

    void configure(const AdAudience& audience) override;
    void requested(AdKind kind) override;
    void show(AdKind kind) override;

private:
    static void toStandardError(const std::string& line);
    Say say_;
};

} // namespace burger
