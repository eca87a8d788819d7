#pragma once
// A clean header of a checked folder, which metdata/builder may include.
#include <string>
