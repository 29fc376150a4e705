// The fixture builder: every item goes through the store's exports and the shared layouts.
#include "FormFixture.h"

#include "ActionLayout.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetDefinitions.h"
#include "zvfileio/zvfileio.h"

#include <vector>

using namespace zvid;

namespace zvtest {
namespace {

// Builds form resources by writing nested items into the store. Descriptions made of Chain, Link,
// Arg and Literal become items through NewChain, WriteLink and WriteArgument, which call each
// other in turn for nested calls. ActionList and Widget wrap a bare item pointer and own nothing,
// so copies of a wrapper write to the same item. ResourceFixture opens the file that the forms go
// into, makes it current, and closes it at the end.
void AddString(stobject* owner, int sign, const std::string& text) {
    itemlayout::AddString(owner, sign, text.c_str());
}

void WriteArgument(stobject* link, const Arg& arg) {
    stobject* argument = zvf_add_property(link, OrderedTag, Argument, nullptr);
    AddString(argument, ArgumentName, arg.name);
    AddString(argument, ClassName, arg.className);
    // An argument whose value is still std::monostate matches neither branch and gets only its
    // name and class. A chain goes back through WriteChain, which is how a call can stand as the
    // argument of another call.
    if (const Chain* chain = std::get_if<Chain>(&arg.value))
        WriteChain(argument, *chain);
    else if (const Literal* literal = std::get_if<Literal>(&arg.value))
        itemlayout::AppendLiteral(argument, OrderedTag, literal->tag, literal->text.c_str());
}

void WriteLink(stobject* link, const Link& description) {
    itemlayout::AddChar(link, FeatureKind, description.kind);
    AddString(link, ClassName, description.className);
    AddString(link, FeatureName, description.featureName);
    AddString(link, Signature, description.signature);
    // A link that is not static gets no IsStatic item at all, rather than one set to false.
    if (description.isStatic)
        zvf_set_prop_boo(zvf_add_property(link, BooleanTag, IsStatic, nullptr), 1);
    for (const Arg& arg : description.arguments)
        WriteArgument(link, arg);
}

stobject* PathItem(stobject* item, std::initializer_list<int> path, int tag) {
    std::vector<int> ids(path);
    // The ids are passed without a count, so a zero ends them: {Actions, category, event} becomes
    // Actions, category, event, 0. An id inside a path must therefore not be 0.
    ids.push_back(0);
    return PropertyServer::GetOrAddPath(item, ids.data(), tag);
}

} // namespace

Link Attribute(const std::string& cls, const std::string& name, const std::string& signature) {
    return {'V', cls, name, signature, {}};
}

Link Function(const std::string& cls, const std::string& name, const std::string& signature,
              std::vector<Arg> arguments) {
    return {'F', cls, name, signature, std::move(arguments)};
}

Link Procedure(const std::string& cls, const std::string& name, const std::string& signature,
               std::vector<Arg> arguments) {
    return {'P', cls, name, signature, std::move(arguments)};
}

// Each link becomes a child of the link before it, not a sibling: a chain of a, b and c gives
// Callback a holding Callback b holding Callback c. An empty chain still gives one Callback, with
// nothing in it. The result has no owner until the caller adds it to one.
stobject* NewChain(const Chain& chain) {
    stobject* outer = zvf_create_property(OrderedTag, Callback, nullptr);
    stobject* link = outer;
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i > 0)
            link = zvf_add_property(link, OrderedTag, Callback, nullptr);
        WriteLink(link, chain[i]);
    }
    return outer;
}

stobject* WriteChain(stobject* owner, const Chain& chain) {
    stobject* outer = NewChain(chain);
    zvf_add_prop(owner, outer);
    return outer;
}

stobject* WriteValue(stobject* owner, const std::variant<Chain, Literal>& value) {
    if (const Chain* chain = std::get_if<Chain>(&value))
        return WriteChain(owner, *chain);
    const Literal& literal = std::get<Literal>(value);
    return itemlayout::AppendLiteral(owner, OrderedTag, literal.tag, literal.text.c_str());
}

ActionList& ActionList::Call(const Chain& chain) {
    itemlayout::AppendInstruction(list_, NewChain(chain));
    return *this;
}

ActionList& ActionList::Comment(const char* text) {
    itemlayout::AppendInstruction(list_, itemlayout::NewComment(text));
    return *this;
}

ActionList& ActionList::SetFocus(int widgetNumber) {
    stobject* instruction = itemlayout::NewSetFocus();
    // The new instruction already holds its Argument item, so only the widget number is added, as
    // text under an integer tag: 7 is passed as "7".
    stobject* argument = zvf_get_prop(instruction, Argument);
    itemlayout::AppendLiteral(argument, OrderedTag, IntegerTag, std::to_string(widgetNumber).c_str());
    itemlayout::AppendInstruction(list_, instruction);
    return *this;
}

ActionList& ActionList::Retry() {
    itemlayout::AppendInstruction(list_, itemlayout::NewRetry());
    return *this;
}

ActionList& ActionList::Anchor(const char* name) {
    itemlayout::AddAnchorPair(list_, name, itemlayout::ListKindOf(list_));
    return *this;
}

ActionList& ActionList::Reference(const char* name) {
    const int count = zvf_get_children_count(list_);
    // Positions count from 1, so the count is also the position of the last item: with 3 children
    // it is item 3. An empty list has no last item and passes null.
    stobject* last = count > 0 ? zvf_item_by_position(list_, count) : nullptr;
    itemlayout::InsertReference(list_, name, last);
    return *this;
}

// The instruction joins the list before its parts are filled; the caller writes into them through
// the wrappers returned. The condition is kept under Until, the same id that a loop uses for its
// exit test.
ActionList::IfParts ActionList::If() {
    stobject* instruction = itemlayout::NewIf();
    itemlayout::AppendInstruction(list_, instruction);
    return {ActionList(zvf_get_prop(instruction, Until)), ActionList(zvf_get_prop(instruction, Then)),
            ActionList(zvf_get_prop(instruction, Else))};
}

ActionList::LoopParts ActionList::Loop() {
    stobject* instruction = itemlayout::NewLoop();
    itemlayout::AppendInstruction(list_, instruction);
    return {ActionList(zvf_get_prop(instruction, From)), ActionList(zvf_get_prop(instruction, Until)),
            ActionList(zvf_get_prop(instruction, zvid::Loop))};
}

ActionList ActionList::Rescue() {
    // An existing clause is reused, so calling this again goes on with the same list instead of
    // adding a second clause.
    stobject* clause = itemlayout::FindRescue(list_);
    if (!clause) {
        clause = itemlayout::NewRescue();
        zvf_add_prop(list_, clause);
    }
    return ActionList(clause);
}

Widget Widget::Add(int kind, const itemlayout::Rect& rect, const char* caption) {
    // The container is made with the first child. The result is the new widget, not the parent, so
    // a further Add on it nests one level deeper.
    stobject* children = zvf_get_prop(item_, Children);
    if (!children)
        children = zvf_add_property(item_, OrderedTag, Children, nullptr);
    stobject* widget = zvf_add_property(children, OrderedTag, kind, nullptr);
    itemlayout::WriteWidgetDefinition(widget, kind, rect, caption);
    return Widget(widget);
}

Widget& Widget::Bind(const Chain& chain) {
    // The old Action goes with everything in it, so the chain given is the only one left. Bound,
    // by contrast, keeps what is there and lets the caller append.
    stobject* action = zvf_get_prop(item_, Action);
    if (action)
        zvf_delete_property(action);
    WriteChain(zvf_add_property(item_, OrderedTag, Action, nullptr), chain);
    return *this;
}

ActionList Widget::Bound() {
    return ActionList(PropertyServer::GetOrAddProp(item_, Action, OrderedTag));
}

// The path is created where it is missing and found again later, so two calls for the same
// category and event append to one list.
ActionList Widget::Event(int category, int event) {
    return ActionList(PathItem(item_, {Actions, category, event}, OrderedTag));
}

stobject* FormMenu(Widget form) {
    return PropertyServer::GetOrAddProp(form.Item(), Menu, OrderedTag);
}

stobject* AddMenuEntry(stobject* owner, const char* caption, int style) {
    stobject* entry = zvf_add_property(PropertyServer::GetOrAddProp(owner, Children, OrderedTag), OrderedTag,
                                       Entry, nullptr);
    itemlayout::AddInt(entry, Style, style);
    Widget(entry).SetValue({Title}, Literal{StringTag, caption});
    // MenuEntryActions only looks this list up and does not create it, so it has to exist from the
    // start, even for an entry that never gets an action.
    zvf_add_property(entry, OrderedTag, Actions, nullptr);
    return entry;
}

ActionList MenuEntryActions(stobject* entry) {
    return ActionList(zvf_get_prop(entry, Actions));
}

ActionList AddAccelerator(Widget form, int flags, int key) {
    // Each call adds an entry of its own, even for a key and flags already used.
    stobject* entry = zvf_add_property(PropertyServer::GetOrAddProp(form.Item(), Accelerators, OrderedTag),
                                       SortedTag, Entry, nullptr);
    itemlayout::AddInt(entry, AccelFlags, flags);
    itemlayout::AddInt(entry, AccelKey, key);
    itemlayout::AddInt(entry, CommandId, 0);
    return ActionList(zvf_add_property(entry, OrderedTag, Actions, nullptr));
}

// Every item here is found or made, so a second call overwrites the two settings but returns the
// same action list, with its earlier actions still in it.
ActionList Widget::Rescue(int finally, bool inForce) {
    stobject* clause = PropertyServer::GetOrAddProp(item_, OnException, SortedTag);
    zvf_set_prop_int(PropertyServer::GetOrAddProp(clause, Finally, IntegerTag), finally);
    zvf_set_prop_boo(PropertyServer::GetOrAddProp(clause, Flag, BooleanTag), inForce ? 1 : 0);
    return ActionList(PropertyServer::GetOrAddProp(clause, Actions, OrderedTag));
}

Widget& Widget::BindProperty(int bindingId, const Chain& chain) {
    stobject* binding = PathItem(item_, {Properties, Window, Bindings, bindingId}, OrderedTag);
    // DefinedChange is added only once, ahead of the first chain.
    if (!zvf_get_prop(binding, DefinedChange))
        zvf_add_property(binding, OrderedTag, DefinedChange, nullptr);
    WriteChain(binding, chain);
    return *this;
}

Widget& Widget::SetInt(std::initializer_list<int> path, int value) {
    zvf_set_prop_int(PathItem(item_, path, IntegerTag), value);
    return *this;
}

Widget& Widget::SetBool(std::initializer_list<int> path, bool value) {
    zvf_set_prop_boo(PathItem(item_, path, BooleanTag), value ? 1 : 0);
    return *this;
}

Widget& Widget::SetString(std::initializer_list<int> path, const char* value) {
    zvf_set_prop_str(PathItem(item_, path, StringTag), value);
    return *this;
}

Widget& Widget::SetValue(std::initializer_list<int> path, const std::variant<Chain, Literal>& value) {
    stobject* owner = PathItem(item_, path, OrderedTag);
    // A chain set earlier is removed first, or the new one would stand beside it as a second
    // Callback.
    stobject* old = zvf_get_prop(owner, Callback);
    if (old)
        zvf_delete_property(old);
    WriteValue(owner, value);
    return *this;
}

ResourceFixture::ResourceFixture(int projectType, const char* project)
    : base_(zvf_new_base(project, projectType)) {
    zvf_set_current_base(base_);
}

ResourceFixture::~ResourceFixture() {
    zvf_close_base(base_);
}

Widget ResourceFixture::AddForm(const char* className, int id, const char* title,
                                const itemlayout::Rect& rect) {
    stobject* form = zvf_add_form(base_, className, id, title);
    itemlayout::WriteNewForm(form, rect, title);
    return Widget(form);
}

void ResourceFixture::SaveAs(const std::string& path) {
    // Expanding and collapsing take no base and work on the current one, which another fixture may
    // have changed since this one was built. References are expanded just for the write and
    // collapsed afterwards, so that building can go on in the same form.
    zvf_set_current_base(base_);
    zvf_expand_anchors_referenceses();
    zvf_saveas_base(base_, path.c_str());
    zvf_collapse_anchors_references();
}

// Keeps the same order of steps as SaveAs; only the writer differs, so a change to one belongs in
// both.
void ResourceFixture::SaveAsText(const std::string& path) {
    zvf_set_current_base(base_);
    zvf_expand_anchors_referenceses();
    zvf_saveastext_base(base_, path.c_str());
    zvf_collapse_anchors_references();
}

} // namespace zvtest
