#pragma once
#include <string>
#include <string_view>

namespace sk {

// The font reader trusts every offset in a file; a truncated or damaged font is refused here
// first. True when the tables that glyph look-up and metrics read lie inside the file; `why`
// says what is wrong otherwise.
bool CheckFontFile(std::string_view bytes, std::string& why);

}  // namespace sk
