// What the containers that live inside a form share: the widgets panel and the grid container
// each subclass a window of their own, refresh their children under a trace, and answer the
// program's request to refresh the widgets of one object over their direct children.
#pragma once

#include "CZVRT_AbstractContainer.h"

// The subclass procedure's work once the container is found: the shown message runs its OnEnter,
// any other message the container's routing, and what that leaves goes to the previous procedure.
LRESULT zvrt_embedded_message(CZVRT_AbstractContainer& container, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam, WNDPROC previous);
// The window is being destroyed: it no longer leads to the container, and its handle may be given
// to another window.
void zvrt_embedded_window_gone(HWND window, WNDPROC previous);
// Refreshes the children under the wait cursor between the two trace lines; false without a window.
bool zvrt_embedded_refresh(CZVRT_AbstractContainer& container, CZVRT_AbstractWidget* changed,
                           const char* started, const char* finished);
// Refreshes the children of that identity and passes the request on to every child; a match
// paints the container's window at once.
void zvrt_embedded_update_widget(CZVRT_AbstractContainer& container, jobject identity, int flag);
bool zvrt_same_object(jobject a, jobject b);
