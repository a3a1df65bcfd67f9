#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace eng {

// Numbers the changes of every RefVector, so a list's revision never comes back.
inline uint64_t nextRefVectorRevision() {
    static uint64_t counter = 0;
    return ++counter;
}

// Ordered list that holds one reference to each element it contains. Its revision changes
// whenever its contents do, so a view kept of it (an index) knows when it is stale.
template <class T>
class RefVector final {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            RefVector copy(other);
            items_.swap(copy.items_);
            changed();
        }
        return *this;
    }
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) {
        other.items_.clear();
        other.changed();
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            items_.swap(other.items_);
            changed();
            other.changed();
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void reserve(std::size_t n) { items_.reserve(n); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Index access; an index past the end yields null instead of undefined behaviour.
    T* at(std::size_t i) const { return i < items_.size() ? items_[i] : nullptr; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }

    void pushBack(T* obj) {
        if (!obj) return;
        obj->retain();
        items_.push_back(obj);
        changed();
    }
    void insert(std::size_t index, T* obj) {
        if (!obj) return;
        obj->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), obj);
        changed();
    }
    bool contains(const T* obj) const { return std::find(items_.begin(), items_.end(), obj) != items_.end(); }
    long indexOf(const T* obj) const {
        auto it = std::find(items_.begin(), items_.end(), obj);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    // Removes the first entry that is this object; returns whether one was found.
    bool eraseObject(T* obj) {
        auto it = std::find(items_.begin(), items_.end(), obj);
        if (it == items_.end()) return false;
        items_.erase(it);
        changed();
        obj->release();
        return true;
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T* obj = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        changed();
        obj->release();
    }
    void clear() {
        std::vector<T*> old;
        old.swap(items_);
        changed();
        for (T* obj : old) obj->release();
    }

    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }
    uint64_t revision() const { return revision_; }

private:
    void retainAll() {
        for (T* obj : items_) obj->retain();
    }
    void changed() { revision_ = nextRefVectorRevision(); }
    std::vector<T*> items_;
    uint64_t revision_ = nextRefVectorRevision();
};

}  // namespace eng
