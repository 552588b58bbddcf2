// The JSON serialiser over a record with a field of every kind.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(JsonUtility)
