// The views of action lists: the categories that hold events, the events themselves (also the
// root of every tree), the parts of IF and LOOP, and the rescue clause.
#pragma once

#include "CEventItem.h"

class CEventCategory : public CEventItem {
public:
    using CEventItem::CEventItem;
};

class CEvent : public CEventItem {
public:
    using CEventItem::CEventItem;
};

// The condition of an IF ("If") or of a LOOP ("Until").
class CIfandLoopCondition : public CEvent {
public:
    CIfandLoopCondition(stobject* node, const char* label) : CEvent(node), m_strLabel(label) {}
    const char* GetText() override { return m_strLabel.c_str(); }

private:
    std::string m_strLabel;
};

class CIfThen : public CEvent {
public:
    using CEvent::CEvent;
};

class CIfElse : public CEvent {
public:
    using CEvent::CEvent;
};

class CLoopFrom : public CEvent {
public:
    using CEvent::CEvent;
};

class CLoopBody : public CEvent {
public:
    using CEvent::CEvent;
};

class CRescue : public CEvent {
public:
    using CEvent::CEvent;
    bool Delete() override { return DeleteNode(); }
};
