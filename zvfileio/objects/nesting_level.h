// nesting_level: the one bound on how deep containers nest that the store's readers and writers
// of both formats keep, so that a tree the store saves is one it opens again, and neither goes
// deeper into the thread's stack than that bound allows.
#pragma once

// The root of a file, or the holder of an item copied through a stream, is the first level.
constexpr int max_nesting = 1000;

// A container one level deeper for as long as it lives; one past max_nesting raises what refuse
// raises, and the depth stays as it was.
class nesting_level {
public:
    nesting_level(int& depth, void (*refuse)()) : depth(depth) {
        if (depth >= max_nesting)
            refuse();
        ++depth;
    }
    ~nesting_level() { --depth; }
    nesting_level(const nesting_level&) = delete;
    nesting_level& operator=(const nesting_level&) = delete;

private:
    int& depth;
};

// What a writer raises for a tree deeper than max_nesting: mexception code 10.
[[noreturn]] void refuse_deeper_nesting();
