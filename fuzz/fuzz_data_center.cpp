// The stored save store, the preference string data_center.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(DataCenter)
