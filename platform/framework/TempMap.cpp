// The cleaners of every kind of temporary wrapper used on this thread.
#include "TempMap.h"

#include <vector>

namespace {
std::vector<void (*)()>& Cleaners() {
    thread_local std::vector<void (*)()> cleaners;
    return cleaners;
}
} // namespace

void zvfw::RegisterTempMapCleaner(void (*clean)()) {
    Cleaners().push_back(clean);
}

void zvfw::DeleteTempMaps() {
    for (auto clean : Cleaners())
        clean();
}
