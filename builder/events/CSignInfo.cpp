/*
 * Finds the name that goes with a sign code. While static objects are set up, the rows of a fixed
 * array are added to a sorted array keyed by code; a lookup searches that array and returns the
 * row's name, or null when no row has the code.
 */
#include "CSignInfo.h"

#include "zvfileio/classlib/SortedArray.h"

// Makes the code the key by which the sorted array orders and finds its rows.
template <> struct sort_key<CSignInfo, int> {
    static const int& get(const CSignInfo& info) { return info.code; }
    static void set(CSignInfo& info, int code) { info.code = code; }
};

namespace {

CSignInfo kSigns[] = {
    {121, "FormatStr", 0},   {125, "IsChecked", 0},    {97, "IsEnabled", 0},      {101, "IsValid", 0},
    {95, "IsVisible", 0},    {53, "Item", 0},          {105, "RangeMax", 0},      {106, "RangeMin", 0},
    {84, "OnActivate", 0},   {77, "OnClick", 0},       {87, "OnClose", 0},        {86, "OnCreate", 0},
    {85, "OnDeactivate", 0}, {78, "OnDoubleClick", 0}, {82, "OnEnter", 0},        {83, "OnExit", 0},
    {79, "OnMouseDown", 0},  {80, "OnMouseMove", 0},   {81, "OnMouseUp", 0},      {124, "SelectedItem", 0},
    {111, "Selection", 0},   {94, "State", 0},         {46, "Title", 0},          {112, "Validate", 0},
    {114, "Actions", 0},     {60, "Rescue", 0},        {108, "RescueMessage", 0}, {117, "Columns", 0},
    {138, "OnChange", 0},    {150, "Anchor", 0},       {151, "Reference", 0},     {159, "IF", 0},
    {160, "THEN", 0},        {161, "ELSE", 0},         {157, "FROM", 0},          {158, "LOOP", 0},
    {164, "RESCUE", 0},      {165, "RETRY", 0},        {163, "-- ", 0},
};

class SignTable {
public:
    SignTable() : m_signs(true, 5, 5) {
        for (CSignInfo& info : kSigns)
            m_signs.add(&info);
    }
    const char* Find(int code) const {
        // Positions count from 1, and 0 or less means no row. The smallest code in the table is
        // 46, so "Title" is found at position 1, not 0.
        const int position = m_signs.search(code);
        return position > 0 ? m_signs.item(position)->name : nullptr;
    }

private:
    SortedArray<CSignInfo, int> m_signs;
};

const SignTable signTable;

} // namespace

const char* FindSignName(int code) {
    return signTable.Find(code);
}
