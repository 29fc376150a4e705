// Hash maps with POSITION iteration, and the typed maps the builder uses.
#pragma once

#include "CList.h"

#include <type_traits>
#include <vector>

// Keeps entries in an array of buckets, each the head of a linked chain of nodes. Lookup,
// insertion and removal pick the bucket by hash modulo the bucket count, so keys that compare
// equal must also hash alike. The first insertion creates the array if needed, and its size stays
// fixed while entries exist. A POSITION is a node's address, and iteration follows a chain before
// moving to the next filled bucket.
template <class KEY> UINT HashKey(KEY key) {
    // Pointers lose the low bits that alignment leaves at zero.
    if constexpr (std::is_pointer_v<KEY>)
        return static_cast<UINT>(reinterpret_cast<UINT_PTR>(key) >> 4);
    else
        return static_cast<UINT>(key);
}
// Multiplies by 33 and adds each byte, wrapping on overflow. "ab" gives 97, then 97 * 33 + 98 =
// 3299. Null and empty text both give 0.
template <> inline UINT HashKey<LPCSTR>(LPCSTR key) {
    UINT hash = 0;
    while (key && *key)
        hash = (hash << 5) + hash + static_cast<unsigned char>(*key++);
    return hash;
}
template <> inline UINT HashKey<const CString&>(const CString& key) {
    return HashKey<LPCSTR>(key);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap {
public:
    CMap() = default;
    ~CMap() { RemoveAll(); }
    // The map owns its nodes, so a copy of the pointers would delete them twice.
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Takes effect only while the map is empty, as rehashing would move the iteration order.
    void InitHashTable(UINT hashSize, BOOL = TRUE) {
        if (m_nCount == 0 && hashSize > 0)
            m_buckets.assign(hashSize, nullptr);
    }
    // rValue is left alone when the key is missing.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
        Assoc* assoc = Find(key);
        if (!assoc)
            return FALSE;
        rValue = assoc->value;
        return TRUE;
    }
    // Adds a default value when the key is missing, so use Lookup for a mere test. Nodes do not
    // move, so the reference lasts until its entry is removed.
    VALUE& operator[](ARG_KEY key) {
        if (Assoc* assoc = Find(key))
            return assoc->value;
        // BucketOf divides by the bucket count, so there must be buckets first.
        if (m_buckets.empty())
            InitHashTable(17);
        const UINT bucket = BucketOf(key);
        m_buckets[bucket] = new Assoc{m_buckets[bucket], bucket, KEY(key), VALUE()};
        ++m_nCount;
        return m_buckets[bucket]->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key) {
        if (m_buckets.empty())
            return FALSE;
        // link addresses the pointer that leads to the node, so the head and later nodes are
        // unlinked in the same way.
        for (Assoc** link = &m_buckets[BucketOf(key)]; *link; link = &(*link)->next) {
            if ((*link)->key == key) {
                Assoc* gone = *link;
                *link = gone->next;
                delete gone;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    // The emptied buckets remain, and InitHashTable may now resize them.
    void RemoveAll() {
        for (Assoc*& head : m_buckets) {
            while (head) {
                Assoc* gone = head;
                head = head->next;
                delete gone;
            }
        }
        m_nCount = 0;
    }

    POSITION GetStartPosition() const { return ToPosition(FirstFrom(0)); }
    // The position must not be null. It moves on before returning, so the entry just read may be
    // removed during a walk, but not the one it now names.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        Assoc* assoc = reinterpret_cast<Assoc*>(rNextPosition);
        rKey = assoc->key;
        rValue = assoc->value;
        rNextPosition = ToPosition(assoc->next ? assoc->next : FirstFrom(assoc->bucket + 1));
    }

private:
    struct Assoc {
        Assoc* next;
        // Kept so that iteration can go on to the next bucket without hashing the key again.
        UINT bucket;
        KEY key;
        VALUE value;
    };
    static POSITION ToPosition(Assoc* assoc) { return reinterpret_cast<POSITION>(assoc); }
    UINT BucketOf(ARG_KEY key) const { return HashKey<ARG_KEY>(key) % static_cast<UINT>(m_buckets.size()); }
    Assoc* Find(ARG_KEY key) const {
        if (m_buckets.empty())
            return nullptr;
        for (Assoc* assoc = m_buckets[BucketOf(key)]; assoc; assoc = assoc->next) {
            if (assoc->key == key)
                return assoc;
        }
        return nullptr;
    }
    Assoc* FirstFrom(UINT bucket) const {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket])
                return m_buckets[bucket];
        }
        return nullptr;
    }

    std::vector<Assoc*> m_buckets;
    int m_nCount = 0;
};

// Text is looked up by LPCSTR but stored as CString, so the map keeps its own copy. Pointer values
// are not deleted with their entries.
class CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*> {};
class CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
