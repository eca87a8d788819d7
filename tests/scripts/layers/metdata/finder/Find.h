#pragma once
// Not a checked folder in this tree: anything goes.
#include <QString>
