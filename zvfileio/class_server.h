// The class/form table of a resource file: for each class (by name, byte-wise) its forms, each
// with the id programs ask for, the sign of its container under the root and its alias.
#pragma once

#include "zvfileio/classlib/SortedArray.h"
#include "zvfileio/classlib/String.h"

class IdSign {
public:
    IdSign(int id, int sign, const char* alias) : id(id), sign(sign), alias(alias) {}
    int id;
    int sign;
    String alias;
};

template <> struct sort_key<IdSign, int> {
    static int get(const IdSign& form) { return form.id; }
    static void set(IdSign& form, int id) { form.id = id; }
};

class class_forms {
public:
    explicit class_forms(const char* name) : class_name(name) {}
    ~class_forms();
    class_forms(const class_forms&) = delete;
    class_forms& operator=(const class_forms&) = delete;

    const char* name() const { return class_name.text(); }
    IdSign* form(int id) const;
    IdSign* form_with_sign(int sign) const;

    SortedArray<IdSign, int> id_list{true, 5, 5};
    String class_name;
};

template <> struct sort_key<class_forms, String> {
    static const String& get(const class_forms& entry) { return entry.class_name; }
    static void set(class_forms& entry, const String& name) { entry.class_name = name; }
};

class class_server {
public:
    class_server() = default;
    ~class_server();
    class_server(const class_server&) = delete;
    class_server& operator=(const class_server&) = delete;

    // The new form's sign; an id already used in the class breaks the contract.
    int add_form(const char* class_name, int id, const char* alias);
    // 0 when the class or the id is unknown.
    int form_sign(const char* class_name, int id) const;
    // id when free in the class, else the class's largest id plus 1.
    int free_id(const char* class_name, int id) const;
    void change_id(const char* class_name, int old_id, int new_id);
    void rename_class(const char* old_name, const char* new_name);
    void set_alias(const char* class_name, int id, const char* alias);
    const char* alias(const char* class_name, int id) const;
    // The first class, in name order, with a form of that sign and a positive id.
    const char* class_of_sign(int sign) const;
    int form_id(const char* class_name, int sign) const;
    class_forms* class_entry(const char* class_name) const;
    int count() const { return class_list.count(); }
    class_forms* class_at(int pos) const;
    void remove_class(const char* class_name);
    // Drops the entry of the form with that sign from the first class that has it.
    void remove_form(int sign);

    SortedArray<class_forms, String> class_list{true, 5, 5};
    int next_sign = 10001;

private:
    IdSign* form_entry(const char* class_name, int id) const;
    IdSign* first_form_with_sign(int sign, class_forms** owner) const;
};
