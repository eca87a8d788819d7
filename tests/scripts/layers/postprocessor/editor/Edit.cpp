#include "postprocessor/state.h"
#include "postprocessor/render/Plot.h"
#include "platform/forms/Form.h"
