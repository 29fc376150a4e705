// The feature items of the class trees: attributes and constants, routines, and the Current item
// of a class, each with the kind letter under which its step of a feature chain is written.
#pragma once

#include "AttributeEntry.h"
#include "CJavaItem.h"

#include <memory>
#include <string>

// Stands for Current of a class: a field of that class whose type is the class itself.
class CurrentEntry : public FieldEntry {
public:
    explicit CurrentEntry(ClassEntry* owner) : FieldEntry(owner) {}

    ClassEntry* GetTypeClass() override { return GetOwner(); }
    MyString GetText() override { return "Current"; }
    bool IsConstant() override { return false; }
    MyString GetConstantValue() override { return "Current"; }
};

class CJavaAttribute : public CJavaItem {
public:
    CJavaAttribute(AttributeEntry* feature, int index);

    int HasChildren() override;
    void Expand(CTreeCtrl* tree) override;
    const char* GetText() override;
    std::wstring GetShownText() override;
    int GetChildCount() override;
    bool Describe(stobject* node) override;
    bool ShowsClass(ClassEntry* classEntry) override;
    bool IsFeatureOf(ClassEntry* classEntry) override;
    // The constant's value as item 109, of the item kind that its type asks for.
    virtual void DescribeConstantValue(stobject* node);

    const char* GetName() const { return feature_->GetName().c_str(); }
    const char* GetTypeName();
    const char* GetOwnerClassName();
    const char* GetTypeText() const { return feature_->GetTypeText().c_str(); }
    AttributeEntry* GetFeature() const { return feature_; }
    int GetKindLetter() const { return kind_; }
    bool IsProcedure() const { return kind_ == 'P'; }
    bool IsStatic() const;

    // At most this many characters of a feature's text are shown.
    static constexpr int kTextLength = 72;

private:
    void DescribeArguments(stobject* node);

    AttributeEntry* feature_;
    std::unique_ptr<char[]> text_;
    std::wstring shownText_; // made on first use
    int kind_;
};

class CJavaField : public CJavaAttribute {
public:
    using CJavaAttribute::CJavaAttribute;
    int GetImage() override;
};

class CJavaMethod : public CJavaAttribute {
public:
    using CJavaAttribute::CJavaAttribute;
    int GetImage() override;
};

// Current of a class, over a CurrentEntry of its own.
class CJavaCurrent : public CJavaAttribute {
public:
    CJavaCurrent(ClassEntry* classEntry, const char* className);

    int HasChildren() override { return 0; }
    void Expand(CTreeCtrl*) override {}
    const char* GetText() override { return text_.c_str(); }
    std::wstring GetShownText() override;
    int GetImage() override { return CurrentImage; }
    int GetChildCount() override { return 0; }
    bool Describe(stobject* node) override;

    const char* GetClassName() const { return className_.c_str(); }

private:
    std::unique_ptr<CurrentEntry> entry_;
    std::string className_;
    std::string text_;
};
