/*
 * The handler only stores the signal's number in a flag, which Runtime polls in each frame, so the
 * quitting itself happens in ordinary code.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace sk {
namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnStopSignal(int signal) { g_received = signal; }

}  // namespace

void StopSignal::Install() {
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
}

int StopSignal::received() { return g_received; }

const char* StopSignal::Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace sk
