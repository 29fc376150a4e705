// The widget server: the prototype of the run-time class of each widget kind, which containers
// clone for their child items. A kind joins by registering the factory of its prototype in its
// own file:
//     ZVRT_REGISTER_WIDGET(zvkind::Button, CZVRT_ButtonControl);
// and the form's file registers the prototype of the forms placed as children:
//     ZVRT_REGISTER_WIDGET(zvkind::FirstFormSign, CZVRT_Form);
#pragma once

#include <map>
#include <memory>

class stobject;
class CZVRT_AbstractWidget;

using ZvrtWidgetFactory = CZVRT_AbstractWidget* (*)();

class CWidgetServer {
public:
    // Makes a prototype of every kind whose factory is registered.
    CWidgetServer();
    ~CWidgetServer();
    CWidgetServer(const CWidgetServer&) = delete;
    CWidgetServer& operator=(const CWidgetServer&) = delete;

    // Takes the prototype over; 0 (and the prototype is deleted) when the sign is present already.
    int Register(int sign, CZVRT_AbstractWidget* prototype);
    // Signs above 10000 (a form placed as a child) give the form prototype; null when none.
    CZVRT_AbstractWidget* Lookup(int sign) const;
    // The prototype for a child item. The designer's enumerated combo box has no kind of its own
    // at run time: it shows as the combo box of its value's type.
    CZVRT_AbstractWidget* LookupItem(stobject* item) const;

    // Makes the prototype of a kind whose factory is registered.
    void AddKind(int sign);

private:
    std::map<int, std::unique_ptr<CZVRT_AbstractWidget>> entries_;
    std::unique_ptr<CZVRT_AbstractWidget> formPrototype_;
};

// The process's widget server, made on first use.
CWidgetServer& zvrt_widget_server();

// Records the factory of a kind's prototype; made by ZVRT_REGISTER_WIDGET at load time.
class CWidgetKindRegistration {
public:
    CWidgetKindRegistration(int sign, ZvrtWidgetFactory factory);
};

#define ZVRT_REGISTER_WIDGET_NAME2(line) zvrtWidgetKind##line
#define ZVRT_REGISTER_WIDGET_NAME(line) ZVRT_REGISTER_WIDGET_NAME2(line)
#define ZVRT_REGISTER_WIDGET(sign, Class)                                                                    \
    static const CWidgetKindRegistration ZVRT_REGISTER_WIDGET_NAME(__LINE__)(                                \
        sign, []() -> CZVRT_AbstractWidget* { return new Class; })
