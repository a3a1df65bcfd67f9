#pragma once

#include <vector>

namespace eng {

// Releases every reference in `list` as one batch and leaves `list` empty. References added
// to `list` meanwhile (a release that frees more) wait for the next batch. The list and the
// batch trade buffers with `spare`, so once warm a batch allocates nothing; a batch started
// from inside a release finds no spare and starts from an empty buffer.
template <class T>
void releaseBatch(std::vector<T*>& list, std::vector<T*>& spare) {
    std::vector<T*> batch;
    batch.swap(spare);
    batch.swap(list);
    for (T* ref : batch) ref->release();
    batch.clear();
    if (batch.capacity() > spare.capacity()) spare.swap(batch);
}

}  // namespace eng
