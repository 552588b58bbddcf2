#pragma once
#include <algorithm>
#include <vector>

namespace sk {

// The enabled components of one kind that the renderer walks each frame (lights, outlines).
template <class T>
class ComponentRegistry {
public:
    static const std::vector<T*>& all() { return list(); }
    static void Add(T* c) {
        if (std::find(list().begin(), list().end(), c) == list().end()) list().push_back(c);
    }
    static void Remove(T* c) { list().erase(std::remove(list().begin(), list().end(), c), list().end()); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> l;
        return l;
    }
};

}  // namespace sk
