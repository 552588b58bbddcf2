#pragma once
#include "data/LevelData.h"

namespace sk {

// A reward level, offered once before the ordinary level numbered `level`.
struct InsertLevel : LevelData {
    int level = 0;
};

}  // namespace sk
