// Font files.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Font)
