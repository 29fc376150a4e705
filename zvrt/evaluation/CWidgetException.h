// The exception of the widget layer: a call of an action or condition left a pending exception,
// which stays pending for the handler. Thrown by pointer and deleted by the handler that catches it.
#pragma once

class CWidgetException {
public:
    explicit CWidgetException(const char* text) : text_(text) {}
    const char* Text() const { return text_; }

private:
    const char* text_;
};
