#pragma once
#include <vector>
#include "platform/base/Text.h"
