#pragma once

namespace sk {

struct AppOptions;

// Plays levels through the game's own input until the asked-for levels are won or lost, with one
// progress line per level on standard output (and one JSON object per level with --report).
// Returns the process exit code: 0 when every level was won.
int RunAutoplay(const AppOptions& options);

}  // namespace sk
