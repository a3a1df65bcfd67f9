#pragma once

#include <vector>

namespace eng {

class Ref;

// Holds one reference of each freshly created object until the end of the frame.
class AutoreleasePool final {
public:
    static AutoreleasePool& instance();

    void add(Ref* obj);
    // Releases every held reference; objects added while draining wait for the next drain.
    void drain();
    bool contains(const Ref* obj) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // an earlier drain's room, kept for the next one
};

}  // namespace eng
