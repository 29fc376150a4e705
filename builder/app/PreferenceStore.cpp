// The builder's preferences in the profile.
#include "PreferenceStore.h"

#include "CWinApp.h"

namespace {
const char kSection[] = "Preferences";

PreferenceStore* g_preferences = nullptr;

// Ties a profile key to the member that holds its value, so Load and Save walk the same table. A
// new preference needs a member with its default and a row here; without the row it is neither
// read nor written.
struct PreferenceKey {
    const char* key;
    int PreferenceStore::*value;
};

// In the order the values are written back.
const PreferenceKey kKeys[] = {
    {"AutoSave", &PreferenceStore::m_bAutoSave},
    {"AutoSaveTime", &PreferenceStore::m_nAutoSaveTime},
    {"AutoSaveBeforeRun", &PreferenceStore::m_bAutoSaveBeforeRun},
    {"SortByType", &PreferenceStore::m_bSortByType},
    {"AutoAddLabels", &PreferenceStore::m_bAutoAddLabels},
    {"ShowGrid", &PreferenceStore::m_bShowGrid},
    {"AlignToGrid", &PreferenceStore::m_bAlignToGrid},
    {"GridWidth", &PreferenceStore::m_nGridWidth},
    {"GridHeight", &PreferenceStore::m_nGridHeight},
    {"SizeToFit", &PreferenceStore::m_bSizeToFit},
    {"AllFormsAreLockedAtStart", &PreferenceStore::m_bAllFormsAreLockedAtStart},
    {"ShowEventsPage", &PreferenceStore::m_bShowEventsPage},
    {"ShowStatePage", &PreferenceStore::m_bShowStatePage},
    {"ShowCheckPage", &PreferenceStore::m_bShowCheckPage},
    {"ShowRescuePage", &PreferenceStore::m_bShowRescuePage},
    {"ShowOnChangePage", &PreferenceStore::m_bShowOnChangePage},
    {"ShowPropertiesToolbar", &PreferenceStore::m_bShowPropertiesToolbar},
};

const int kDefaultAutoSaveTime = 3;
const int kDefaultGridStep = 8;
} // namespace

// For example 0 and -5 both give 3, while 1 stays 1.
int ValidAutoSaveTime(int minutes) {
    return minutes > 0 ? minutes : kDefaultAutoSaveTime;
}

int ValidGridStep(int pixels) {
    return pixels > 0 ? pixels : kDefaultGridStep;
}

// The values are loaded and corrected before Get can hand the object out.
PreferenceStore::PreferenceStore() {
    Load();
    g_preferences = this;
}

PreferenceStore::~PreferenceStore() {
    // A store made later has taken the place over, and the end of an older one must not clear it.
    if (g_preferences == this)
        g_preferences = nullptr;
}

PreferenceStore* PreferenceStore::Get() {
    return g_preferences;
}

void PreferenceStore::Load() {
    // The members' initial values are the defaults of a profile without the key.
    for (const PreferenceKey& entry : kKeys)
        this->*entry.value = ReadInt(entry.key, this->*entry.value);
    // Only loading corrects the values; Save writes the members as they stand, so code that sets
    // them should pass them through the same checks. A stored GridWidth of 0 becomes 8 here.
    m_nAutoSaveTime = ValidAutoSaveTime(m_nAutoSaveTime);
    m_nGridWidth = ValidGridStep(m_nGridWidth);
    m_nGridHeight = ValidGridStep(m_nGridHeight);
}

void PreferenceStore::Save() {
    for (const PreferenceKey& entry : kKeys)
        WriteInt(entry.key, this->*entry.value);
}

int PreferenceStore::ReadInt(const char* key, int defaultValue) const {
    CWinApp* app = AfxGetApp();
    // The profile's number comes back unsigned; the cast turns 4294967291 into -5 again, which the
    // checks in Load then replace.
    return app ? static_cast<int>(app->GetProfileInt(kSection, key, defaultValue)) : defaultValue;
}

void PreferenceStore::WriteInt(const char* key, int value) const {
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kSection, key, value);
}
