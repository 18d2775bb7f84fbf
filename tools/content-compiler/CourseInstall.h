#pragma once
// Puts a built course into the program folder so that a kill at any moment leaves the previous course or
// the new one, never a mix of the two.
//
// The course is staged in a folder ".yuexue-content-XXXXXX" inside the program folder, laid out as the
// program folder's own entries: data/, MuteData/, help/ and the effect sounds. Each entry goes into place
// with one rename: a folder is exchanged with the one it replaces (renameat2 RENAME_EXCHANGE), so that the
// replaced folder ends up in the stage; a file replaces its predecessor. data/, whose keys file and
// databases belong together, goes last. Where the file system cannot exchange two folders, the old folder
// is first moved into the stage's ".replaced" folder and the new one then renamed into place; a kill between
// the two leaves the old folder there, and the next build puts it back. The stage, holding what was
// replaced, is removed at the end, or by the next build when the install was killed.

#include <QString>

#include <functional>

namespace yx::content {

// Prefix of the name of a staging folder in the program folder.
inline constexpr const char* kStagePrefix = ".yuexue-content-";

// Moves every entry of `stage` into `programFolder` as described above, logging each one as it goes, then
// removes `stage`. Throws yx::Error when an entry cannot be put in place; what was put in place stays.
void installStagedCourse(const QString& stage, const QString& programFolder,
                         const std::function<void(const QString&)>& log);

// Mends what an interrupted build left in `programFolder`: a folder replaced but not yet followed by its
// new one is put back, and every staging folder is removed.
void finishInterruptedInstalls(const QString& programFolder);

}  // namespace yx::content
