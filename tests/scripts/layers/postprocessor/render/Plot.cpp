#include "postprocessor/draw/Cells.h"
#include "Plot.h"
#include <string>
