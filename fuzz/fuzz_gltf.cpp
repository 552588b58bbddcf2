// glTF models, binary and text.
#include "FuzzMain.h"

SKITTER_FUZZ_TARGET(Gltf)
