// Builds resource files for tests in a few lines: forms, placed widgets of every kind, bindings
// and action programs, written through zvfileio in the layouts the builder writes and the run
// time reads.
#pragma once

#include "FormLayout.h"

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

class stobject;
class zvbase;

namespace zvtest {

struct Link;
using Chain = std::vector<Link>; // outermost link first

struct Literal {
    int tag; // 10 integer, 11 string, 12 boolean, 13 character, 14 double
    std::string text;
};

struct Arg {
    std::string name;
    std::string className;
    std::variant<std::monostate, Chain, Literal> value;
};

struct Link {
    char kind; // 'V', 'F', 'P', 'C', 'f', 'v', 'T', '*'
    std::string className;
    std::string featureName;
    std::string signature;
    std::vector<Arg> arguments;
    bool isStatic = false;
};

Link Attribute(const std::string& cls, const std::string& name, const std::string& signature);
Link Function(const std::string& cls, const std::string& name, const std::string& signature,
              std::vector<Arg> arguments = {});
Link Procedure(const std::string& cls, const std::string& name, const std::string& signature,
               std::vector<Arg> arguments = {});

// A feature chain in no container; the result is its outermost link.
stobject* NewChain(const Chain& chain);
// Writes a feature chain under the owner; the result is its outermost link.
stobject* WriteChain(stobject* owner, const Chain& chain);
// Writes a value reference (a chain or a literal) under the owner.
stobject* WriteValue(stobject* owner, const std::variant<Chain, Literal>& value);

class ActionList {
public:
    explicit ActionList(stobject* list) : list_(list) {}
    stobject* Item() const { return list_; }

    ActionList& Call(const Chain& chain);
    ActionList& Comment(const char* text);
    ActionList& SetFocus(int widgetNumber);
    ActionList& Retry();
    ActionList& Anchor(const char* name);
    ActionList& Reference(const char* name);

    struct IfParts;
    struct LoopParts;
    IfParts If();
    LoopParts Loop();
    ActionList Rescue();

private:
    stobject* list_;
};

struct ActionList::IfParts {
    ActionList condition, then, otherwise;
};
struct ActionList::LoopParts {
    ActionList from, until, body;
};

// A form or a placed widget.
class Widget {
public:
    explicit Widget(stobject* item) : item_(item) {}
    stobject* Item() const { return item_; }

    Widget Add(int kind, const itemlayout::Rect& rect, const char* caption);
    Widget& Bind(const Chain& chain);
    ActionList Bound();
    ActionList Event(int category, int event);
    ActionList Rescue(int finally, bool inForce);
    Widget& BindProperty(int bindingId, const Chain& chain);
    Widget& SetInt(std::initializer_list<int> path, int value);
    Widget& SetBool(std::initializer_list<int> path, bool value);
    Widget& SetString(std::initializer_list<int> path, const char* value);
    Widget& SetValue(std::initializer_list<int> path, const std::variant<Chain, Literal>& value);

private:
    stobject* item_;
};

// A form's menu: the bar is made on first use; an entry with the style MF_POPUP holds entries of
// its own, the others run their actions when chosen.
stobject* FormMenu(Widget form);
stobject* AddMenuEntry(stobject* owner, const char* caption, int style = 0);
ActionList MenuEntryActions(stobject* entry);

// An accelerator of the form: the key with its flags (FVIRTKEY, FCONTROL, ...), whose actions run
// when the user presses it.
ActionList AddAccelerator(Widget form, int flags, int key);

// One resource file under construction; it is the store's current file while it lives, so the
// anchors and references written into it are registered with it.
class ResourceFixture {
public:
    explicit ResourceFixture(int projectType = 0xEFFE, const char* project = "fixture");
    ~ResourceFixture();
    ResourceFixture(const ResourceFixture&) = delete;
    ResourceFixture& operator=(const ResourceFixture&) = delete;

    zvbase* Base() const { return base_; }
    Widget AddForm(const char* className, int id, const char* title,
                   const itemlayout::Rect& rect = {0, 0, 400, 250});
    // Saves with the references expanded, as the builder does.
    void SaveAs(const std::string& path);
    void SaveAsText(const std::string& path);

private:
    zvbase* base_;
};

} // namespace zvtest
