#include "recorder/engine/Writer.h"
#include "Writer.h"
#  include <vector>
#include<string_view>
  #	include "../../platform/base/Text.h"
#include <fcntl.h>
#include <sys/stat.h>
#include "./Writer.h"
