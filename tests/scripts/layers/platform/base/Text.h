#pragma once
#include <string>
#include <cstdint>
#include "Prompt.h"
#include "platform/base/Prompt.h"
