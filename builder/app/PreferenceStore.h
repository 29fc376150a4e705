// The builder's preferences: one process-wide object over the section "Preferences" of the
// program's profile, read when the main frame is made and written back when it goes.
#pragma once

class PreferenceStore {
public:
    // Loads every value from the profile and becomes the process-wide object.
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process-wide object; null before the main frame made one.
    static PreferenceStore* Get();

    // Writes every value back under its key.
    void Save();
    int ReadInt(const char* key, int defaultValue) const;
    void WriteInt(const char* key, int value) const;

    // Values other than 0 mean on.
    int m_bAutoSave = 1;
    int m_nAutoSaveTime = 3; // minutes
    int m_bAutoSaveBeforeRun = 1;
    int m_bSortByType = 1;
    int m_bAutoAddLabels = 1;
    int m_bShowGrid = 0;
    int m_bAlignToGrid = 0;
    int m_nGridWidth = 8; // pixels
    int m_nGridHeight = 8;
    int m_bSizeToFit = 1;
    int m_bAllFormsAreLockedAtStart = 0;
    int m_bShowEventsPage = 0;
    int m_bShowStatePage = 1;
    int m_bShowCheckPage = 1;
    int m_bShowRescuePage = 0;
    int m_bShowOnChangePage = 1;
    int m_bShowPropertiesToolbar = 1;

private:
    void Load();
};

// The values the store accepts for the auto-save period and the grid steps: anything below 1 would
// stop the timer or the grid from working, so it falls back to the default.
int ValidAutoSaveTime(int minutes);
int ValidGridStep(int pixels);
