// Sounds.
#include "FuzzMain.h"

// AudioClip::FromWav gets the bytes from memory, so this loader writes no scratch file.
SKITTER_FUZZ_TARGET(Wav)
