#pragma once
// Deltree: empties a folder. Every file inside is deleted (read-only bits are cleared first); subfolders stay
// and are emptied the same way, made writable first so that a write-protected one is emptied too. A symbolic
// link is removed as an entry and never followed, so nothing outside the folder is touched. The first file
// that cannot be deleted ends the run; files deleted before it stay deleted.

#include <QString>

namespace yx {

// Returns false when `path` is not an existing folder or a deletion failed. No caller needs the result.
bool Deltree(const QString& path);

}  // namespace yx
