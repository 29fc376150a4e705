// The reader of the installation's values under HKEY_LOCAL_MACHINE, which reports every failure
// by throwing a CRegistryException.
#pragma once

#include <windows.h>

// Thrown by pointer; the objects are the reader's own, so the catcher never deletes one.
class CRegistryException {
public:
    enum Cause { OpenFailed = 0, ReadFailed = 1 };
    explicit CRegistryException(int cause) : m_nCause(cause) {}
    const int m_nCause;
};

class CRegistryKey {
public:
    // Throws when the key cannot be opened; a key that is not read only may also be written.
    explicit CRegistryKey(LPCSTR lpszKeyName, BOOL bReadOnly = TRUE);
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // The value's text, valid until the next read of this key. Throws when the value is missing,
    // is not text or does not fit in the key's buffer.
    LPCSTR QueryValue(LPCSTR lpszValueName);

    // Room for the value's bytes; one more keeps the text terminated.
    static constexpr DWORD ValueRoom = 127;

private:
    HKEY m_hKey = nullptr;
    char m_value[ValueRoom + 1] = "";
};
