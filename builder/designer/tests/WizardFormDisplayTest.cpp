// A form that the new-form wizard makes from three attributes of the sample's CUSTOMER, saved and
// then shown by the run time for an object of a program: the widgets show the object's values,
// what the user types goes into the object, and OK accepts the form.
#include "WizardProject.h"
#include "WizardScript.h"

#include "CJavaItem.h"
#include "CNewFormWizard.h"
#include "CurrentRepository.h"
#include "EiffelProject.h"
#include "FakeHost.h"
#include "RunTimeEntries.h"
#include "NewFormWizardIds.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zvhost;

// The installation's sample universe, whose CUSTOMER the form is made for.
std::string SampleUniverse() {
    std::ifstream in(zvtest::BuilderInstallation::BuiltBaseDir() + "\\hv\\hv30.universe", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr int kFormNumber = 2; // the file's CUSTOMER has form 1

MethodBody Closing(unsigned char accept) {
    return [accept](FakeHost&, jobject self, const jvalue*) {
        zvrt_close_form(self, accept);
        return ZeroCell();
    };
}

// The controls of a shown form are numbered from 100 in the order of its widgets.
HWND Control(HWND form, int index) {
    return ::GetDlgItem(form, 100 + index);
}

// Types as a person does: the focus comes to the edit first, so the edit left writes its value.
void Type(HWND edit, const char* text) {
    ::SetFocus(edit);
    ::SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    for (const char* c = text; *c; ++c)
        ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
}

// What the user saw when the form came up, and the form's window at that time.
struct Shown {
    HWND form = nullptr;
    std::vector<std::string> texts;
    LRESULT vipChecked = -1;
};

// Fills the shown form from a timer inside the run time's modal loop, then presses OK.
class FormUser {
public:
    static Shown FillAndAccept(jobject object, int number) {
        s_shown = {};
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &FormUser::Tick);
        std::string className = "CUSTOMER";
        s_accepted = zvrt_display_form(object, className.data(), number);
        ::KillTimer(nullptr, timer);
        return s_shown;
    }
    static unsigned char Accepted() { return s_accepted; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND form = designertest::ShownForm();
        if (!form || s_shown.form)
            return;
        s_shown.form = form;
        for (int i = 0; i < 2; ++i)
            s_shown.texts.push_back(WindowText(Control(form, i)));
        s_shown.vipChecked = ::SendMessageA(Control(form, 2), BM_GETCHECK, 0, 0);
        Type(Control(form, 0), "41");
        Type(Control(form, 1), "Grace Hopper");
        ::SendMessageA(Control(form, 2), BM_CLICK, 0, 0);

        // The separator comes before OK and Cancel.
        ::SendMessageA(Control(form, 4), BM_CLICK, 0, 0);
    }

    static inline Shown s_shown;
    static inline unsigned char s_accepted = 0;
};

class WizardFormDisplayTest : public WizardProjectTest {
protected:
    void SetUp() override {
        const std::string universe = SampleUniverse();
        ASSERT_FALSE(universe.empty());
        OpenProject(universe.c_str());
        // The class view publishes the repository whose basic classes the wizard offers widgets for.
        SetCurrentRepository(&TheEiffelProject());
        classItem = std::make_unique<CJavaClass>(customer, RootClassIndex, 0);
        wizard.GetState()->m_pClassItem = classItem.get();
        wizard.GetState()->m_pProject = project;
    }
    void TearDown() override {
        SetCurrentRepository(nullptr);
        WizardProjectTest::TearDown();
    }

    // The wizard chooses age, name and vip (in the Available list's order) and lays them out in a
    // column with OK and Cancel.
    CZVDefaultWidget* MakeFormWithTheWizard() {
        std::vector<std::string> offered;
        WizardScript script(wizard, {[](CNewFormWizard& w) {
                                         ::SetDlgItemInt(w.m_page1.GetSafeHwnd(), IDC_NF_NUMBER, kFormNumber,
                                                         FALSE);
                                         w.PressButton(PSBTN_NEXT);
                                     },
                                     [&](CNewFormWizard& w) {
                                         CFeaturesBox& available = w.m_page2.m_available;
                                         available.SetSel(-1, FALSE);
                                         for (int row = 0; row < available.GetCount(); ++row) {
                                             const std::string name = available.FeatureAt(row)->GetName();
                                             offered.push_back(name);
                                             if (name == "age" || name == "name" || name == "vip")
                                                 available.SetSel(row, TRUE);
                                         }
                                         Click(w.m_page2, IDC_NF_CHOOSE);
                                     },
                                     kNext, kNext, kNext});
        EXPECT_EQ(ID_NF_CREATE_NOW, script.Run());
        EXPECT_EQ((std::vector<std::string>{"accept", "add_order", "age", "max_age", "name", "rating",
                                            "title", "total_orders", "vip"}),
                  offered)
            << "every feature of a basic class, every function without arguments and every procedure, by "
               "text";
        return wizard.CreateForm(ID_NF_CREATE_NOW);
    }

    std::unique_ptr<CJavaClass> classItem;
    CNewFormWizard wizard;
};

TEST_F(WizardFormDisplayTest, TheRunTimeShowsTheObjectInTheWizardsFormAndOkWritesTheInputBack) {
    CZVDefaultWidget* form = MakeFormWithTheWizard();
    ASSERT_EQ(6u, form->GetChildren().size());
    const int kinds[] = {zvkind::EditInt, zvkind::EditStr, zvkind::Checkbox,
                         zvkind::Panel,   zvkind::Button,  zvkind::Button};
    for (size_t i = 0; i < form->GetChildren().size(); ++i)
        EXPECT_EQ(kinds[i], form->GetChildren()[i]->GetKindSign()) << i;
    const std::string path = installation.File("wizard-made.zvf");
    ASSERT_EQ(1, project->SaveAs(path.c_str(), FALSE));
    EXPECT_TRUE(boxes.Boxes().empty());

    // OK calls the class's own accept, Cancel the cancel it inherits.
    FakeHost host(HostKind::Eiffel);
    host.DefineClass("DISPLAYABLE").AddMethod("cancel", "()V", Closing(0));
    host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("age", "I")
        .AddField("vip", "Z")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I")
        .AddMethod("accept", "()V", Closing(1));
    jobject customerObject = host.NewObject("CUSTOMER");
    host.SetFieldValue(customerObject, "name", MakeRef(host.NewString("Ada Lovelace")));
    host.SetFieldValue(customerObject, "age", MakeInt(36));

    set_ni_table(host.Env());
    zvrt_add_res_file(path.c_str());

    const Shown shown = FormUser::FillAndAccept(customerObject, kFormNumber);
    set_ni_table(nullptr);

    ASSERT_NE(nullptr, shown.form) << "the form was never shown";
    EXPECT_EQ((std::vector<std::string>{"36", "Ada Lovelace"}), shown.texts);
    EXPECT_EQ(BST_UNCHECKED, shown.vipChecked);
    EXPECT_EQ(1, FormUser::Accepted());
    EXPECT_EQ(41, host.FieldValue(customerObject, "age").i);
    const jvalue name = host.FieldValue(customerObject, "name");
    ASSERT_NE(nullptr, name.l);
    EXPECT_EQ("Grace Hopper", host.Text(name.l));
    EXPECT_NE(0, host.FieldValue(customerObject, "vip").z);
    EXPECT_NE(0, host.FieldValue(customerObject, "data_was_accepted").z);
    EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
}

} // namespace
