// Resource ids of the drag and drop.
#pragma once

#define IDC_NODROP 271
