// A shown form: the window of one form item of a resource file for one object of the program, of
// any form type (dialog, child, pop-up, stored style, MDI frame, MDI child, borderless child), with
// its menu and accelerators, its own message loop for a modal display, the forms opened while it
// was active, and its closing, updates and validation.
#pragma once

#include "CZVMenuForm.h"
#include "CZVRT_AbstractForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CResourceLibraryEntry;
class CZVAccelerators;
class CZVMenu;

// Posted to a form's window once it is shown: runs the OnEnter events.
constexpr UINT WM_ZVRT_ENTER = 0x466;
// Posted when a form window took the focus itself; its first widget takes it over if it still has it.
constexpr UINT WM_ZVRT_FOCUS_FIRST = WM_APP + 0x467;
// Posted to the MDI frame's window when the MDI client destroys a child form's window.
constexpr UINT WM_ZVRT_MDI_CHILD_GONE = 0x464;

enum ZvrtFormType {
    kDialogForm = 0,
    kChildForm = 1,
    kPopupForm = 2,
    kStoredStyleForm = 3,
    kMdiFrameForm = 4,
    kMdiChildForm = 5,
    kBorderlessChildForm = 6,
};

class CZVRT_Form : public CZVRT_AbstractForm, public CZVMenuForm {
public:
    // The prototype of forms placed as children.
    CZVRT_Form();
    // Builds the children; the entry, when given, is the resource file the item belongs to and has
    // counted this form as one of its users.
    CZVRT_Form(stobject* form, jobject object, const char* className, int formNumber,
               CResourceLibraryEntry* entry = nullptr);
    ~CZVRT_Form() override;

    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
    bool IsActive() override { return active_; }
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void UpdateWidget(jobject identity, int flag) override;
    // The program's refresh by identity (zvrt_update_widget): the field the user is typing in is
    // written or refused first, as when the focus moves, and keeps the text and caret the user
    // left, while every other field, and a focused one the user has not changed since it was
    // shown, shows the program's values.
    static void UpdateFromProgram(jobject identity, int flag);
    // The program's move to another object (zvrt_reattach): what the user is typing goes into (or
    // is refused by) the object it was typed for before the form is bound to the other.
    void ReattachFromProgram(jobject object);
    // Whether the widget is bound anew when the form moves to another object: one of its own, or
    // inside its embedded forms and grids, but not in a form opened from it.
    bool Rebinds(const CZVRT_AbstractWidget* widget) const;
    void Reattach(jobject object) override;
    int OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Refresh(CZVRT_AbstractWidget* changed, bool force) override;
    // A failure of the form's own closes its own window.
    HWND FormWindow() override { return window_; }

    // Menus and accelerators run their actions on the form itself.
    CZVRT_AbstractWidget& FormActions() override { return *this; }
    void Activate() override;
    void UpdateForm() override { Update(nullptr); }

    // Shows the form and runs its loop; the form is gone afterwards unless it stays open (an MDI
    // child or a separate form). 0 when it could not be shown, 1 for a form that stays open or
    // was open already, else the accept flag of its last close.
    unsigned char DisplayModal();
    // Shows the form for the program's own message loop to drive; it stays open.
    unsigned char DisplayIndependent();
    bool RunLoop();
    // Gives a message taken from the thread's queue this form's key handling: the MDI frame's
    // keys, the accelerators, the page keys and the dialog keys of the active form; true when one
    // of them took it.
    bool TakeKey(MSG& msg);

    void AddChild(CZVRT_Form* form);
    void RemoveChild(CZVRT_Form* form);
    CZVRT_Form* FindSame(CZVRT_Form* form);
    bool ClickDefaultButton();
    bool ClickEscapeButton();

    // 1 closed, 0 refused by a validation here or in a child form. A form that stays open after
    // its display may be gone once this returns.
    int Close(bool accept);
    int CloseFor(jobject object, bool accept);
    bool PreValidate();
    void ReRead(CZVRT_Form* changedForm, CZVRT_AbstractWidget* changed);
    bool ValidateWidget(jobject identity, bool all, bool silent);

    int FormNumber() const { return formNumber_; }
    bool IsClosed() const { return closed_; }
    bool IsModal() const { return modal_; }
    bool IsSeparate() const { return separate_; }
    bool IsCentred() const { return centred_; }
    bool DisplaysOnce() const { return displayOnce_; }
    bool Result() const { return result_; }
    CZVRT_Form* ParentForm() const { return parentForm_; }
    const std::vector<CZVRT_Form*>& ChildForms() const { return childForms_; }
    CZVMenu* Menu() const { return menu_.get(); }

    // The process-wide form state.
    static CZVRT_Form* ActiveForm();
    static CZVRT_Form* TopForm();
    // The forms that no other form holds, the top form among them; a copy, which a form that
    // closes meanwhile does not change.
    static std::vector<CZVRT_Form*> RootForms();
    // Asks each of them that still is one (one may close while another is asked), until one
    // answers true; whether one did. The forms of the independent display are each a root of
    // their own, and an object may be shown under any.
    static bool AnyRootForm(const std::function<bool(CZVRT_Form*)>& answers);
    // Visits each of them that still is one.
    static void EachRootForm(const std::function<void(CZVRT_Form*)>& visit);
    static CZVRT_Form* MdiFrame();
    static HWND MdiClient();
    // The window of the active form, or none.
    static HWND ActiveWindow();
    // The icon of every form window from now on; either of them zero gives the library's own.
    static void SetIcon(HINSTANCE module, int iconId);
    static void ClearActiveForm();

private:
    enum class Shown { Failed, Once, Open };
    Shown Prepare();
    void AttachToActive();
    void BecomeMdiFrame();
    HWND CreationParent();
    // From now on the form belongs to its window and is deleted after it; a Java object is held
    // by a global reference for as long.
    void KeepOpen();
    void ReadFormSettings();
    int BoundInt(int bindingId, int stored);
    bool BoundBool(int bindingId, int stored, bool absent);
    void SetAcceptedField(bool accept);
    void SetSysId(HWND window);
    void SetIcons();
    void DestroyOwnWindow();
    // The checks of a close and the closing of the child forms; false when one refused.
    bool CloseChecked(bool accept);

    // Window creation by form type.
    bool CreateDialogForm();
    bool CreateFormWindow(const char* pattern, WNDPROC proc);
    void AdjustCreationStyle(RECT& rect);
    bool CreateMdiChild();
    bool CreateMdiClient();
    // The name of a new window class of the pattern, or empty when it could not be registered.
    std::string RegisterFormClass(const char* pattern, WNDPROC proc);

    void OnActivateMessage(WPARAM wparam);
    void OnNcActivate(WPARAM wparam);
    void OnGetMinMaxInfo(MINMAXINFO& info);
    void OnInitMenu();
    // The focused widget stores and checks its value as it does when it loses the focus, and keeps
    // the focus; false when it refused the value, whose report is then on its way.
    static bool CommitFocusedField();
    void RefuseMenu();
    void RunAccelerator(int command);
    void OnDestroy();

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK MdiChildProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK MdiClientProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static bool Created(HWND window, CZVRT_Form* form);
    // Runs once the form is shown and the loop that drives it has taken over.
    void Entered();
    static LRESULT Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool& handled);
    // Creation from the form in the creation message's parameters, then Dispatch, then the default.
    static LRESULT Route(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                         CZVRT_Form* (*creation)(LPARAM), WNDPROC fallback);

    std::unique_ptr<CZVMenu> menu_;
    std::unique_ptr<CZVAccelerators> accelerators_;
    bool centred_ = false;
    bool result_ = false;
    bool modal_ = true;
    bool separate_ = false;
    bool closed_ = false;
    // Where a close has got: a close asked for meanwhile joins it.
    enum class Closing { No, Checking, Decided };
    Closing closing_ = Closing::No;
    bool active_ = false;
    bool displayOnce_ = false;
    bool ownedByWindow_ = false;
    int formNumber_ = 0;
    std::vector<CZVRT_Form*> childForms_;
    CZVRT_Form* parentForm_ = nullptr;
    CResourceLibraryEntry* entry_ = nullptr;
    jobject globalRef_ = nullptr;
};

// Deletes the form once the messages that are being handled now are done.
void zvrt_dispose_form(CZVRT_Form* form);
