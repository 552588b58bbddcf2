#pragma once
#include "platform/core/Behaviour.h"

namespace sk {

struct UnlockData;

// One page of a paged item box: one child per slot, each with an Item.
class Page : public Behaviour {
public:
    int size = 6;   // slots per page
    int count = 0;  // slots filled

    void AddItem(UnlockData* toolUnlockData);
};

}  // namespace sk
