// Animation controllers with their inline clips.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(AnimatorController)
