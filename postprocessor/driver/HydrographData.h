#pragma once
// The data phases of the hydrograph panel and of trace sets: the panel's file or trace hydrograph
// read for its automatic scales and titles, and a Traces window's time range from its trace set's
// run log. A file that cannot be read, or a trace set that is not whole, is reported naming the
// file; the panel is then drawn empty on its stored scales, and a Traces window keeps the time
// range of its run.
#include <optional>

#include "platform/base/Message.h"

namespace vesk {

// An Animation window with a hydrograph panel: hgTitle and hgFileYTitle from a token-form or trace
// hydrograph file, and, while the panel's scales are automatic, hgXMin..hgXStep (10 steps) and
// hgYMin..hgYStep (5 steps) around the data. An empty list leaves the stored scales.
// Returns the messages of the files it could not read.
[[nodiscard]] base::Messages ReadHydrographData(int window);

// A window whose first item is a Traces item: its days from the day of the year of the run's start
// to that day plus the run's length plus one, dated from the start as model day 1.
// Returns the message of a trace set it could not read.
[[nodiscard]] std::optional<base::MessageRequest> TakeTraceSetDates(int window);

}  // namespace vesk
