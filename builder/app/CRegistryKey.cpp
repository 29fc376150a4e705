// The installation's registry values.
#include "CRegistryKey.h"

namespace {
// Static storage keeps the thrown pointers valid after the throwing function is left.
CRegistryException g_openFailed(CRegistryException::OpenFailed);
CRegistryException g_readFailed(CRegistryException::ReadFailed);
} // namespace

CRegistryKey::CRegistryKey(LPCSTR lpszKeyName, BOOL bReadOnly) {
    const REGSAM access = bReadOnly ? KEY_READ : KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;
    // A throw here skips the destructor, which is right because no key was opened.
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, lpszKeyName, 0, access, &m_hKey) != ERROR_SUCCESS)
        throw &g_openFailed;
}

CRegistryKey::~CRegistryKey() {
    ::RegCloseKey(m_hKey);
}

LPCSTR CRegistryKey::QueryValue(LPCSTR lpszValueName) {
    DWORD type = REG_NONE;
    // The size goes in as the buffer's room and comes back as the bytes stored: "abc" with its
    // terminator gives 4, so the extra zero lands at index 4, and a full 127 bytes still leave
    // index 127.
    DWORD size = ValueRoom;
    if (::RegQueryValueExA(m_hKey, lpszValueName, nullptr, &type, reinterpret_cast<BYTE*>(m_value), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size > ValueRoom) {
        m_value[0] = '\0';
        throw &g_readFailed;
    }
    // A value stored without its terminator still ends here.
    m_value[size] = '\0';
    return m_value;
}
