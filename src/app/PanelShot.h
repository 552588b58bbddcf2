#pragma once

namespace sk {

struct AppOptions;

// Opens one interface panel of the play scene (`--open NAME`) after its first frame, then runs
// the remaining frames and writes the screenshot: pictures of the panels for review.
int RunPanelShot(const AppOptions& options);

}  // namespace sk
