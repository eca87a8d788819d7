#pragma once
// The one model description of the running tez: the control file opened last, or the Build File
// read last. Every window and task of tez reads and fills this instance.
#include "interface/modelfiles/ModelDescription.h"

namespace tez {

inline ModelDescription model;

}  // namespace tez
