// The views of the simple instructions: a line comment, whose text the tree edits in place, and a
// retry.
#pragma once

#include "CEventItem.h"

class CLineComment : public CEventItem {
public:
    explicit CLineComment(stobject* node);
    const char* GetText() override { return m_strText.c_str(); }
    int GetChildCount() override { return 0; }
    bool Delete() override { return DeleteNode(); }
    void SetText(const char* text);

private:
    std::string m_strText;
};

class CRetry : public CEventItem {
public:
    using CEventItem::CEventItem;
    bool Delete() override { return DeleteNode(); }
};
