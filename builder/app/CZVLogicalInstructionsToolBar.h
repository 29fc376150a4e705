// The instruction tool bar: IF, LOOP, rescue, retry, comment and set focus, whose buttons are
// dragged onto action trees. The main frame creates it with the property sheet and starts the drags.
#pragma once

#include "Framework.h"

class CZVLogicalInstructionsToolBar : public CToolBar {};
