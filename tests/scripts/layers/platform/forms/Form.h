#pragma once
#include <QWidget>
#include "platform/graphics/Surface.h"
#include "platform/base/Text.h"
