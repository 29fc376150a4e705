// The displayable object: a window given whole to an object of the program, which receives every
// message of it through its function internal_handle_message and draws what it likes; what the
// object leaves to the run time is painted with the widget's title.
#pragma once

#include "CZVRT_DynamicControl.h"

struct CAgreedMethod;

class CZVRT_DisplayableObject : public CZVRT_DynamicControl {
public:
    ~CZVRT_DisplayableObject() override;
    CZVRT_AbstractWidget* Clone() override;
    // The object and its message function; without either the window is not made.
    bool GetProperties() override;
    // Tells the object its window handle, size and place once the window exists.
    bool Create(HWND parentWindow, int controlId) override;
    // Has the object paint its current state at once.
    bool Update(CZVRT_AbstractWidget* changed) override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    // The object's answer: 0 when it handled the message.
    jint AskObject(UINT message, WPARAM wparam, LPARAM lparam);
    void PaintTitle();
    void EraseBackground(HDC dc);
    // A Java program's object is held by a global reference: the window outlives display's frame.
    void Hold(jobject object);
    void LetGo();

    // Fixed when the properties are read: reattaching the form does not change it.
    jobject displayed_ = nullptr;
    bool global_ = false;
    jmethodID handler_ = nullptr;
    const CAgreedMethod* signature_ = nullptr; // of the handler found
    // Set while a failure of the object is reported: the messages of the report's box are not
    // handed to the object again.
    bool reporting_ = false;
};
