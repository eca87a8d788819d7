#pragma once
// Starting a batch of model runs: first the old plot files of every run are cleared, each run's
// after one question, then every run is started in its own folder, all at once or one after
// another.
#include <functional>
#include <string>
#include <vector>

namespace tez {

enum class BatchMode { Sequential, Simultaneous };

// entries: model program paths, as the batch list holds them. mode is asked before every start,
// so a change while the batch starts takes effect from the next run. An entry that is blank, or
// whose folder holds no control file or an unreadable vesk.npt, is skipped with a message naming
// it: nothing is listed, deleted or started for it. Any answer but Yes to a question ends the
// batch before anything starts. Afterwards the current folder is the last started run's folder.
void StartBatchRuns(const std::vector<std::string>& entries, const std::function<BatchMode()>& mode);

}  // namespace tez
