// Material files.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Material)
