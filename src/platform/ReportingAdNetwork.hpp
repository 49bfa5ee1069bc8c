#pragma once

#include "platform/AdNetwork.hpp"

namespace burger {

// The desktop's stand-in for an ad network: one line on standard error for the
// audience, for every request and for every ad it would show.
class ReportingAdNetwork : public AdNetwork {
public:
    void configure(const AdAudience& audience) override;
    void requested(AdKind kind) override;
    void show(AdKind kind) override;
};

} // namespace burger
