#pragma once
#include "platform/graphics/Surface.h"
#include "postprocessor/runfiles/Record.h"
