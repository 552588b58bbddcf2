// Scene and template documents.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Document)
