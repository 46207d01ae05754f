// The graph editor's store of deleted points: at most 1000 entries, newest last. A ring,
// so dropping the oldest entry of a full store moves nothing.
#pragma once

#include <array>
#include <cstddef>

class GraphUndo {
public:
    static constexpr int kCapacity = 1000;

    struct Entry {
        int position = 0;  // 1-based index the point had when it was deleted
        float x = 0, y = 0;
    };

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { head_ = count_ = 0; }

    // Adds an entry; a full store first drops its oldest.
    void push(int position, float x, float y);
    // The newest entry; the store must not be empty.
    const Entry& newest() const { return at(count_); }
    // Removes and returns the newest entry; the store must not be empty.
    Entry pop();
    // Entry k, 1 the oldest .. size() the newest.
    const Entry& at(int k) const { return ring_[static_cast<std::size_t>((head_ + k - 1) % kCapacity)]; }

private:
    std::array<Entry, kCapacity> ring_{};
    int head_ = 0;   // slot of the oldest entry
    int count_ = 0;
};
