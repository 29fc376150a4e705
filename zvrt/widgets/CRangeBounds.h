// The bounds of the range widgets (progress bars, trackbars, up-down controls) and the integer
// reads and writes of the program's object that they share, each reporting its failure at once.
#pragma once

#include <cstdint>

class stobject;
class CZVRT_AbstractWidget;

// A minimum and a maximum expression found under Properties / group / section of a widget's item.
// Bounds the program supplies are read at every refresh; literal ones only at the first.
class CRangeBounds {
public:
    CRangeBounds() = default;
    CRangeBounds(stobject* item, int group, int section);

    stobject* Minimum() const { return minimum_; }
    stobject* Maximum() const { return maximum_; }
    bool Complete() const { return minimum_ && maximum_; }
    // For bounds a widget cannot do without: each missing one is an assertion box with its text.
    bool Required(const char* minimumMissing, const char* maximumMissing) const;
    // Both are there with their kind letters and not both are literals.
    bool Bound() const;
    // One of those that are there is a feature of the program rather than a literal.
    bool AnyBound() const;

private:
    stobject* minimum_ = nullptr;
    stobject* maximum_ = nullptr;
};

// The kind letter of an expression's last link; 0 when it carries none.
char zvrt_expression_kind(stobject* expression);

// The window's 32-bit position of a value seen from the origin: the nearest end for one beyond them.
int zvrt_window_position(std::int64_t value, std::int64_t origin);
// The origin from which a range is seen in a window whose positions span -widest to widest: 0 when
// the bounds fit there, so that the window shows the values themselves, else the low bound.
std::int64_t zvrt_window_origin(std::int64_t low, std::int64_t high, std::int64_t widest);

// Registers the classes of the common controls; one that cannot be registered shows as the failed
// creation of its widget's window.
void zvrt_init_common_controls(unsigned long classes);

// An integer of the widget's object, a Java long with all its bits; a failure is reported under the
// text and reads as 0.
std::int64_t zvrt_widget_read_integer(CZVRT_AbstractWidget& widget, stobject* expression,
                                      const char* failure);
void zvrt_widget_write_integer(CZVRT_AbstractWidget& widget, stobject* expression, std::int64_t value,
                               const char* failure);
