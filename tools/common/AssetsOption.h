#pragma once
#include <optional>
#include <string>

namespace sk::tools {

// The one option of the check tools, `TOOL [--assets DIR]`: DIR, or the asset root found beside
// the executable. Prints the usage, or "TOOL: no WHAT at DIR[/INSIDE]" when that folder is
// missing, and answers nothing: the tool then exits 2.
std::optional<std::string> AssetsOption(int argc, char** argv, const char* tool, const char* what = "asset folder",
                                        const char* inside = "");

}  // namespace sk::tools
