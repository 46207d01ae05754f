// The graph editor's store of deleted points.
#include "graph/GraphUndo.h"

// Keeps entries in a ring: a push into a full store advances head_, and the new entry overwrites
// the oldest.
void GraphUndo::push(int position, float x, float y)
{
    if (count_ == kCapacity) {
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    ++count_;
    ring_[static_cast<std::size_t>((head_ + count_ - 1) % kCapacity)] = {position, x, y};
}

GraphUndo::Entry GraphUndo::pop()
{
    const Entry e = newest();
    --count_;
    return e;
}
