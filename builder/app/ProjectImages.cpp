/*
 * Hands out copies of icon image lists, keeping one master list for each combination of width,
 * height and count. A master is built on first request, and a lock guards the table.
 */
#include "ProjectImages.h"

#include "CWinApp.h"
#include "IBAppResource.h"

#include <map>
#include <mutex>
#include <tuple>

namespace {

constexpr int kGrowth = 4;

HIMAGELIST MakeImages(int cx, int cy, int count) {
    HIMAGELIST images = ::ImageList_Create(cx, cy, ILC_COLOR24 | ILC_MASK, count, kGrowth);
    if (!images)
        return nullptr;
    // Icons are appended in id order, which makes the image index the id minus 150: with a count
    // of 26, ids 150 to 175 become images 0 to 25.
    for (int icon = IDI_PROJECT_FIRST; icon < IDI_PROJECT_FIRST + count; ++icon)
        ::ImageList_AddIcon(images, AfxGetApp()->LoadIcon(icon));
    return images;
}

} // namespace

BOOL CopyProjectImages(CImageList& images, int cx, int cy, int count) {
    // Kept for the whole process: the lists are copied from them until the last view closes.
    static std::mutex mutex;
    static auto* made = new std::map<std::tuple<int, int, int>, HIMAGELIST>;
    std::lock_guard<std::mutex> lock(mutex);
    HIMAGELIST& source = (*made)[std::make_tuple(cx, cy, count)];
    // A failed build leaves null in the table, so the next request tries again.
    if (!source)
        source = MakeImages(cx, cy, count);
    HIMAGELIST copy = source ? ::ImageList_Duplicate(source) : nullptr;
    return copy && images.Attach(copy);
}
