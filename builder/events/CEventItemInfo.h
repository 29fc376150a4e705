// What an event tree shows of each item sign: the label, the longer description, the icon and
// the kind that decides which view stands for the item. One process-wide map, filled when the
// first event item is made and only read afterwards.
#pragma once

class CImageList;

// How an item is shown. The bindable properties have kinds 16 to 93 of their own (one each, none
// shown); only those below have views.
enum EventItemKind {
    KindCategory = 0,
    KindEvent = 1,
    KindCall = 2,
    KindArgument = 3,
    KindAnchor = 4,
    KindReference = 5,
    KindIf = 6,
    KindCondition = 7,
    KindThen = 8,
    KindElse = 9,
    KindFrom = 10,
    KindLoopBody = 11,
    KindLoop = 12,
    KindRescue = 13,
    KindRetry = 14,
    KindComment = 15,
    KindSetFocus = 81,
};

// Icon resources of the event trees; an item's image index is its icon less the first.
constexpr int FirstEventIcon = 290;
constexpr int EventIconCount = 25;

// Image indexes the views pick themselves.
enum EventImage {
    ArgumentWithoutValueImage = 6,
    ArgumentCallingFunctionImage = 7,
    ArgumentWithValueImage = 8,
    ChainedInChainedImage = 11,
    ChainedUnderCallImage = 23,
};

class CEventItemInfo {
public:
    constexpr CEventItemInfo(int sign, const char* name, const char* description, int icon, int kind)
        : m_nSign(sign), m_pszName(name), m_pszDescription(description), m_nIcon(icon), m_nKind(kind) {}

    int GetSign() const { return m_nSign; }
    const char* GetName() const { return m_pszName; }
    const char* GetDescription() const { return m_pszDescription; }
    int GetIcon() const { return m_nIcon; }
    int GetImage() const { return m_nIcon - FirstEventIcon; }
    int GetKind() const { return m_nKind; }

private:
    int m_nSign;
    const char* m_pszName;
    const char* m_pszDescription;
    int m_nIcon;
    int m_nKind;
};

// Fills the map on its first call; later calls do nothing.
void FillEventItemInfos();
// The descriptor of the sign, or null for a sign no event tree knows.
const CEventItemInfo* FindEventItemInfo(int sign);

// Loads the event trees' icons, in image-index order, into a new 16 by 16 image list.
bool CreateEventTreeImages(CImageList& images);
