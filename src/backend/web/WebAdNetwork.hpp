#pragma once

#include "platform/AdNetwork.hpp"

namespace burger {

// The page's stand-in for an ad network's adapter: one line in the browser's console for
// the audience and for each request and ad shown (standard error there reads as errors).
class WebAdNetwork : public AdNetwork {
public:
    void configure(const AdAudience& audience) override;
    void requested(AdKind kind) override;
    void show(AdKind kind) override;
};

} // namespace burger
