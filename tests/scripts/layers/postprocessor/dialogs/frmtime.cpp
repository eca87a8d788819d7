#include "postprocessor/dialogs/frmtime.h"
#include "platform/forms/DialogPrompter.h"
