#pragma once
#include <memory>

#include "platform/services/AdSimulator.h"

namespace sk {

struct DesktopServicesOptions {
    AdSimulatorSettings ads;
    bool adOverlay = true;  // draw full-screen advertisements and the banner over the interface
};

// The desktop stand-ins for the phone SDKs: the ad network simulator (ticked by the frame, with
// its overlay) and analytics as JSON lines in the data directory. Install after Engine::Init.
class DesktopServices {
public:
    static void Install(const DesktopServicesOptions& options = {});
    static void Uninstall();
    static std::shared_ptr<AdSimulator> simulator();
};

}  // namespace sk
