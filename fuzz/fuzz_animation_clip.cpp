// Animation clip files.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(AnimationClip)
