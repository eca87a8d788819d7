#pragma once
// Web addresses: which ones the programs may open or fetch, and the fetch of one into memory.
#include <cstdint>
#include <string>

#include "platform/base/Result.h"

namespace net {

// An "http://" or "https://" address (scheme in any case) with a host. Addresses from outside
// (a server's file, a setting) are opened or fetched only when this holds, so that none can name
// a local program or file.
bool IsWebAddress(const std::string& address);

enum class DownloadError { NotWebAddress, Failed };
// The body of a successful (2xx) answer to a GET of address, on the calling thread, which waits:
// at most timeoutMs without progress and at most limit bytes. Redirects are followed only to
// addresses no less safe.
base::Result<std::string, DownloadError> DownloadBytes(const std::string& address, int timeoutMs, int64_t limit);

}  // namespace net
