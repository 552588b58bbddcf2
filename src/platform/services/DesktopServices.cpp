#include "platform/services/DesktopServices.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"

namespace sk {
namespace {

// Advances the ad network's clock with the real frame time, before the frame's behaviours run.
class AdNetworkTicker final : public EngineSystem {
public:
    void OnFrameBegin() override {
        if (auto sim = simulator.lock()) sim->Tick(Time::unscaledDeltaTime());
    }
    std::weak_ptr<AdSimulator> simulator;
};

AdNetworkTicker gTicker;
std::shared_ptr<AdSimulator> gSimulator;

}  // namespace

void DesktopServices::Install(const DesktopServicesOptions& options) {
    gSimulator = std::make_shared<AdSimulator>(options.ads);
    Advertising::SetNetwork(gSimulator);
    Analytics::SetSink(nullptr);  // the default log in the data directory
    AppEvents::Reset();
    gTicker.simulator = gSimulator;
    Engine::AddSystem(&gTicker);
}

void DesktopServices::Uninstall() {
    Engine::RemoveSystem(&gTicker);
    gTicker.simulator.reset();
    Advertising::SetNetwork(nullptr);
    gSimulator.reset();
}

std::shared_ptr<AdSimulator> DesktopServices::simulator() { return gSimulator; }

}  // namespace sk
