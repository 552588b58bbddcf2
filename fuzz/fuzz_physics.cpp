// The layer collision settings, physics.json.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Physics)
