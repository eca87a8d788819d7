#include "platform/spreadsheet/Workbook.h"
#include "interface/modelfiles/Model.h"
