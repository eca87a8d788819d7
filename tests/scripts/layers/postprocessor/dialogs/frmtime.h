#pragma once
// A form: the editor and the program state never include it.
#include "platform/forms/Form.h"

namespace vesk {
class frmtime : public forms::Form {};
}
