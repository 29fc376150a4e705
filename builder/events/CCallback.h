// The views of calls: a call in a list, labelled with its dotted name; a chained call inside it;
// and a set focus, a call of its own whose one argument is the widget to focus. Links without
// arguments fold into one label, so only links with arguments open a level of their own.
#pragma once

#include "CEventItem.h"

class CCallback : public CEventItem {
public:
    explicit CCallback(stobject* node);
    const char* GetText() override { return m_strName.c_str(); }
    int GetChildCount() override { return m_bHasChildren ? 1 : 0; }
    void Expand() override;
    bool Delete() override { return DeleteNode(); }
    const char* GetFirstName() const { return m_strFirstName.c_str(); }

    // Whether a call over the chain opens: a link, going inward from the first named one, has
    // an argument.
    static bool ChainHasArguments(stobject* chain);
    // The last link of the chain.
    static stobject* InnermostLink(stobject* chain);
    // The link's arguments as argument items under the holder.
    static void AppendArguments(CEventItem* holder, stobject* link);
    // Folds the link's argument-less steps into the prefix and shows what is reached under the
    // holder: its arguments directly when allowed and nothing follows them, else a chained call.
    static void PlaceFolded(CEventItem* holder, stobject* link, std::string prefix, bool direct);

protected:
    CCallback(stobject* node, std::string name, bool hasChildren);
    // The link whose arguments and further links the item shows.
    virtual stobject* FirstNamedLink();
    // Arguments reached by folding may stand directly under a call in a list.
    virtual bool TakesArgumentsDirectly() const { return true; }

private:
    std::string m_strName;
    std::string m_strFirstName;
    bool m_bHasChildren;
};

class CCallbackExtender : public CCallback {
public:
    CCallbackExtender(stobject* link, std::string label);
    int GetImage() override;
    bool Delete() override { return Refuse(); }

protected:
    stobject* FirstNamedLink() override { return GetNode(); }
    bool TakesArgumentsDirectly() const override { return false; }
};

class CSetFocus : public CCallback {
public:
    explicit CSetFocus(stobject* node);

protected:
    stobject* FirstNamedLink() override { return GetNode(); }
};
