// WorkBudget: the items that one pass over anchors and references may visit or copy. A hostile
// file can make each anchor refer to another one twice, so that the copies double with every
// step; the budget ends such a pass in bounded time and memory, and what it could not afford is
// treated like a reference to a missing anchor.
#pragma once

class WorkBudget {
public:
    explicit WorkBudget(long items) : left(items) {}

    // False, and from then on exhausted, when fewer than n items are left.
    bool spend(long n) {
        if (n > left)
            left = -1;
        else
            left -= n;
        return left >= 0;
    }
    bool exhausted() const { return left < 0; }

private:
    long left;
};
