// The recent-file list: the last opened paths, newest first, kept in the profile and shown as
// numbered entries of the File menu.
#pragma once

#include "CString.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    // Entries are named by lpszEntryFormat (one %d, numbered from 1) in section lpszSection;
    // their commands are nStart, nStart + 1, ...
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize, int nMaxDispLen = 30);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    CString& operator[](int nIndex) { return m_arrNames.at(static_cast<size_t>(nIndex)); }
    // Moves the path (compared without case) to the front, dropping the oldest when full.
    virtual void Add(LPCSTR lpszPathName);
    virtual void Remove(int nIndex);
    // Replaces the menu entry of pCmdUI with one entry per path, or shows it disabled when empty.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();
    // The path as a menu shows it: shortened to the display length, keeping drive and file name.
    BOOL GetDisplayName(CString& strName, int nIndex) const;

protected:
    CString EntryName(int nIndex) const;

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    std::vector<CString> m_arrNames;
    int m_nMaxDisplayLength;
    CString m_strOriginal; // the menu text of the entry before any path replaced it
};
