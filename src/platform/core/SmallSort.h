#pragma once
#include <iterator>
#include <utility>

namespace sk {

// A stable sort for the few items a frame orders (cameras, canvases, lights): insertion, in
// place. std::stable_sort asks the heap for a scratch buffer on every call.
template <class It, class Less>
void StableSortSmall(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i)
        for (It j = i; j != first && less(*j, *std::prev(j)); --j) std::iter_swap(j, std::prev(j));
}

}  // namespace sk
