#pragma once

// Plain types only: the implementation includes GLib, which must not meet Qt's headers.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavorix::archive::cab {

/// Writes a cabinet of the files (name in the archive, path on disk), compressed. Gives an empty text on
/// success, or the reason of the failure. `compressing` is told the position of each file as its turn comes.
std::string write(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                  const std::function<void(std::size_t)>& compressing = {});

} // namespace tavorix::archive::cab
