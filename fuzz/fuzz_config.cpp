// The configuration file game_data.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Config)
