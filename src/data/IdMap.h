#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

namespace sk {

// Configuration records by id. Enumerates in insertion order (the file's order); setting an id
// again replaces the record in place. It points at records owned elsewhere (the arrays of
// GameData), so every view of a record is the same object.
template <class T>
class IdMap {
public:
    // The record with this id, or null.
    T* Find(int id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool Contains(int id) const { return index_.count(id) != 0; }
    void Set(int id, T* record) {
        auto [it, added] = index_.try_emplace(id, entries_.size());
        if (added) entries_.emplace_back(id, record);
        else entries_[it->second].second = record;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<int, T*>> entries_;
    std::unordered_map<int, size_t> index_;
};

}  // namespace sk
