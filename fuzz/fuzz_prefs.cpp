// The preferences database file, as a damaged disk might leave it.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Prefs)
