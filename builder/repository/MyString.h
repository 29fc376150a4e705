// The heap string of the class repositories. A string whose buffer is null (after assigning a
// null text) reads as the empty text everywhere.
#pragma once

class MyString {
public:
    MyString();
    MyString(const char* text);
    MyString(const MyString& other);
    ~MyString();

    virtual MyString& operator=(const MyString& other);
    MyString& operator=(const char* text);
    MyString& operator+=(const char* text);
    MyString& operator+=(MyString other);

    // Reuses the buffer when it is large enough; a null text releases it.
    void Assign(const char* text);
    const char* c_str() const { return buffer_ ? buffer_ : ""; }
    int GetLength() const;
    int GetCapacity() const { return capacity_; }
    bool operator==(const MyString& other) const;
    bool operator!=(const MyString& other) const { return !(*this == other); }
    char& At(int i) { return buffer_[i]; }

    bool StartsWith(const char* text) const;
    void Replace(char from, char to);
    MyString ToUpper() const;
    // Removes everything through the first ch (with all: through the last one).
    void TrimThrough(char ch, bool all);
    // Ends the text before the last ch (with all: before the first one).
    void CutAt(char ch, bool all);
    void DropFirst();
    void DropLast();

private:
    bool HoldsText(const char* text) const;

    char* buffer_;
    int capacity_;
};
