// Sounds packed as Ogg Vorbis (the browser's package).
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Ogg)
