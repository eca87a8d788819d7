#include "metdata/finder/Find.h"
#include "../finder/Find.h"
#include <cmath>
