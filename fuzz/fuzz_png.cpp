// Pictures.
#include "FuzzMain.h"

// Each input goes through a scratch file, since Texture2D::LoadFile takes a path.
SKITTER_FUZZ_TARGET(Png)
