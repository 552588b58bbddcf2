#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class ScrollRect;
class UIBox;
struct UnlockData;

// Several paged boxes as the tabs of one scroll view; one shows at a time.
class BoxMask : public Behaviour {
public:
    std::vector<Ref<UIBox>> Boxs;  // index 0 is the first tab
    Ref<ScrollRect> scrollRect;

    void Start() override;
    void InitBox(const std::vector<UnlockData*>& list, int index);
    void ShowBox(int index);
};

}  // namespace sk
