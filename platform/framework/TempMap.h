// Temporary wrapper objects for handles that no permanent object owns (FromHandle of windows,
// device contexts, GDI objects and menus). They live until the application's idle time or the
// end of the thread, and never destroy the handle they wrap.
#pragma once

#include <map>
#include <memory>

namespace zvfw {

void RegisterTempMapCleaner(void (*clean)());
void DeleteTempMaps();

template <class T, class H, auto Member> class TempMap {
public:
    static T* Get(H handle) {
        if (!handle)
            return nullptr;
        auto& objects = Objects();
        std::unique_ptr<T>& slot = objects[handle];
        if (!slot) {
            RegisterOnce();
            slot.reset(new T);
            slot.get()->*Member = handle;
        }
        return slot.get();
    }

private:
    // Wrappers give their handle back before they go, also when the thread ends.
    struct Holder {
        std::map<H, std::unique_ptr<T>> objects;
        ~Holder() { Clear(objects); }
    };
    static void Clear(std::map<H, std::unique_ptr<T>>& objects) {
        for (auto& entry : objects)
            entry.second.get()->*Member = nullptr;
        objects.clear();
    }
    static std::map<H, std::unique_ptr<T>>& Objects() {
        thread_local Holder holder;
        return holder.objects;
    }
    static void Clean() { Clear(Objects()); }
    static void RegisterOnce() {
        thread_local bool registered = false;
        if (!registered)
            RegisterTempMapCleaner(&Clean);
        registered = true;
    }
};

} // namespace zvfw
