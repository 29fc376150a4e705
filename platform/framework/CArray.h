// Growable arrays over std::vector; an index outside the array throws std::out_of_range
// instead of reading or writing past it.
#pragma once

#include "CString.h"

#include <stdexcept>
#include <vector>

// Offers a vector through int indexes. Element access passes through Index to the checked
// vector::at, while InsertAt and RemoveAt work with iterators and so test their arguments
// themselves. A change of size may move the elements, so do not keep a reference from ElementAt or
// a pointer from GetData across one. ARG_TYPE is the form in which elements are passed in, which
// lets CStringArray take plain C strings.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray {
public:
    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // A negative size empties the array, new elements are value-initialized (null or zero for
    // plain types), and the second argument is ignored.
    void SetSize(int nNewSize, int = -1) { m_data.resize(static_cast<size_t>(nNewSize < 0 ? 0 : nNewSize)); }
    void RemoveAll() { m_data.clear(); }

    TYPE GetAt(int nIndex) const { return m_data.at(Index(nIndex)); }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data.at(Index(nIndex)) = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data.at(Index(nIndex)); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }

    int Add(ARG_TYPE newElement) {
        m_data.push_back(newElement);
        return GetUpperBound();
    }
    // With 2 elements, index 5 grows the array to 6 and leaves 2 to 4 at their defaults. A
    // negative index skips the growth and throws in SetAt.
    void SetAtGrow(int nIndex, ARG_TYPE newElement) {
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        SetAt(nIndex, newElement);
    }
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1) {
        if (nIndex < 0)
            throw std::out_of_range("CArray::InsertAt");
        if (nIndex > GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount < 0 ? 0 : nCount), newElement);
    }
    void RemoveAt(int nIndex, int nCount = 1) {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
            throw std::out_of_range("CArray::RemoveAt");
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

private:
    static size_t Index(int nIndex) {
        // A negative index becomes the largest size_t, which at() always rejects.
        return nIndex < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(nIndex);
    }
    std::vector<TYPE> m_data;
};

class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<class CObject*, class CObject*> {};
class CStringArray : public CArray<CString, LPCSTR> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
