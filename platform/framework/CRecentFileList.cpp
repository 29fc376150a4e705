// The recent-file list.
#include "CRecentFileList.h"

#include "CCmdUI.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "PathText.h"

#include <cstdio>

// Keeps a fixed number of path slots, newest first, where an empty string marks an unused slot.
// Add and Remove shift the slots without changing their count, while ReadList and WriteList copy
// them from and to the application's profile under numbered names. UpdateMenu turns the filled
// slots into menu entries whose command is the start id plus the slot index, so an index stands
// for the same path in the menu and in the list. A negative size gives a list without slots.
CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_arrNames(static_cast<size_t>(nSize > 0 ? nSize : 0)), m_nMaxDisplayLength(nMaxDispLen) {}

CString CRecentFileList::EntryName(int nIndex) const {
    CString name;
    // Slot 0 is formatted as number 1. Reading and writing both take their names from here, so
    // they agree.
    name.Format(m_strEntryFormat, nIndex + 1);
    return name;
}

void CRecentFileList::Add(LPCSTR lpszPathName) {
    if (m_arrNames.empty() || !lpszPathName || !*lpszPathName)
        return;
    const CString path = zvfw::FullPathOf(lpszPathName);
    // Without a match the last slot is the one overwritten. With a, b, c, adding b stops at slot 1
    // and gives b, a, c; adding d shifts from slot 2 and gives d, a, b.
    size_t found = m_arrNames.size() - 1;
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        if (m_arrNames[i].CompareNoCase(path) == 0) {
            found = i;
            break;
        }
    }
    for (size_t i = found; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    // The empty slot added at the end keeps GetSize constant, which the menu and profile loops use
    // as their range.
    m_arrNames.emplace_back();
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    for (int i = 0; app && i < GetSize(); ++i)
        m_arrNames[static_cast<size_t>(i)] = app->GetProfileString(m_strSectionName, EntryName(i), "");
}

void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < GetSize(); ++i) {
        const CString& name = m_arrNames[static_cast<size_t>(i)];
        // An unused slot is passed as null, not as a blank string.
        app->WriteProfileString(m_strSectionName, EntryName(i),
                                name.IsEmpty() ? nullptr : static_cast<LPCSTR>(name));
    }
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex) const {
    if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[static_cast<size_t>(nIndex)].IsEmpty())
        return FALSE;
    const CString& path = m_arrNames[static_cast<size_t>(nIndex)];
    strName = path;
    if (path.GetLength() <= m_nMaxDisplayLength)
        return TRUE;
    const int firstSlash = path.Find('\\');
    const int lastSlash = path.ReverseFind('\\');
    // With a limit of 30, "C:\Projects\Alpha\Reports\summary.txt" (37 characters) becomes
    // "C:\...\summary.txt". A path with fewer than two backslashes stays whole, and a long file
    // name can still exceed the limit.
    if (firstSlash >= 0 && lastSlash > firstSlash)
        strName = path.Left(firstSlash + 1) + "..." + path.Mid(lastSlash);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu)
        return;
    // The text is saved once, before the entry is deleted below, so that an empty list can show it
    // again.
    if (m_strOriginal.IsEmpty())
        menu->GetMenuString(pCmdUI->m_nIndex, m_strOriginal, MF_BYPOSITION);
    if (m_arrNames.empty() || m_arrNames[0].IsEmpty()) {
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    const UINT first = pCmdUI->m_nIndex;
    // Deleting by command removes the entries of an earlier update as well, wherever they stand.
    for (int i = 0; i < GetSize(); ++i)
        menu->DeleteMenu(m_nStart + static_cast<UINT>(i), MF_BYCOMMAND);
    UINT added = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CString display;
        if (!GetDisplayName(display, i))
            break;
        // A single ampersand would mark a mnemonic: "R&D.txt" has to be "R&&D.txt" to show as
        // written.
        display.Replace("&", "&&");
        CString text;
        text.Format("&%d %s", i + 1, static_cast<LPCSTR>(display));
        menu->InsertMenu(first + added, MF_STRING | MF_BYPOSITION, m_nStart + static_cast<UINT>(i), text);
        ++added;
    }
    // The menu update goes on after the entries just added, which are all enabled.
    pCmdUI->m_nIndex = first + added - 1;
    // The deletions and insertions above changed the number of items, so it is counted anew.
    pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    pCmdUI->m_bEnableChanged = TRUE;
}
