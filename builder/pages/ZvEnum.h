// The named integer value sets of enumerated combo boxes, read from the profile file "enum.ini":
// one section per set, one "name=value" line per item, in file order.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _EnumItem {
    std::string name;
    int value = 0;
};

class ZvEnum {
public:
    // Reads the section of that name from the file when a file is given.
    ZvEnum(const char* name, const char* fileName);
    virtual ~ZvEnum();

    const std::string& GetName() const { return m_name; }
    const std::vector<_EnumItem>& GetItems() const { return m_items; }

    // One line of a section: the name before the first '=' and the number at the start of the
    // rest (0 without digits, held to the integer range); a line without '=' has the value -1.
    static _EnumItem ParseLine(const std::string& line);

private:
    std::vector<_EnumItem> m_items;
    std::string m_name;
};

using ZvEnumList = std::vector<std::unique_ptr<ZvEnum>>;

// Every set of the file, in the order of its sections; empty without the file.
ZvEnumList LoadEnumerations(const char* fileName = "enum.ini");
