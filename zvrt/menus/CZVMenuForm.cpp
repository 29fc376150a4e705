// Running the action of a chosen menu entry or accelerator.
#include "CZVMenuForm.h"

#include "CZVRT_AbstractWidget.h"
#include "ErrorBoxes.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

void CZVMenuForm::RunChosen(stobject* item) {
    Activate();
    stobject* actions = zvf_get_prop(item, zvid::Actions);
    ZVRT_ASSERT(actions);
    FormActions().RunAction(actions);
    UpdateForm();
}
