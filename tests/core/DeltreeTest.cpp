/*
 * Tests Deltree, which empties the tree under a folder: files, hidden files, read-only files and
 * symbolic links are removed, while the folder and its subfolders stay. It returns true when
 * everything went, and false for a missing path, a plain file, or a file it could not delete. Two
 * tests make it work through write-protected folders, calling it inside a DropRoot scope and
 * restoring permissions afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestFolder.h"
#include "core/Deltree.h"

#include <unistd.h>

namespace yx {
namespace {

using test::TestFolder;

TEST(Deltree, EmptiesNestedFoldersAndKeepsThem) {
    TestFolder folder;
    folder.write("Temp/Sound.mp3", "x");
    folder.write("Temp/.hidden", "x");
    folder.write("Temp/a/b/Formula.dat", "x");
    const QString ro = folder.write("Temp/a/readonly.wav", "x");
    // The file's own read-only mode does not stop its removal.
    QFile::setPermissions(ro, QFileDevice::ReadOwner);

    EXPECT_TRUE(Deltree(folder.file("Temp")));
    EXPECT_TRUE(QFileInfo(folder.file("Temp/a/b")).isDir());
    // Hidden is asked for, so .hidden would show if it had stayed.
    EXPECT_TRUE(QDir(folder.file("Temp")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(ro));
    EXPECT_FALSE(QFile::exists(folder.file("Temp/a/b/Formula.dat")));
}

TEST(Deltree, EmptiesWriteProtectedFoldersOfItsOwnUser) {
    TestFolder folder;
    folder.write("Temp/locked/inner/a.dat", "x");
    folder.write("Temp/locked/b.dat", "x");
    const QStringList owned = {"Temp", "Temp/locked", "Temp/locked/inner", "Temp/locked/inner/a.dat",
                               "Temp/locked/b.dat"};
    // The files belong to the user who empties the folder, as the program's own Temp files do.
    if (geteuid() == 0) {
        for (const QString& entry : owned)
            ASSERT_EQ(::chown(QFile::encodeName(folder.file(entry)).constData(), 65534, 65534), 0);
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    // Both folders below Temp lose owner write. Their files are still deleted, so write protection
    // below the top folder does not stop Deltree.
    QFile::setPermissions(folder.file("Temp/locked/inner"), readOnly);
    QFile::setPermissions(folder.file("Temp/locked"), readOnly);
    bool result = false;
    {
        test::DropRoot nobody;
        result = Deltree(folder.file("Temp"));
    }
    EXPECT_TRUE(result);
    EXPECT_FALSE(QFile::exists(folder.file("Temp/locked/b.dat")));
    EXPECT_FALSE(QFile::exists(folder.file("Temp/locked/inner/a.dat")));
    // The emptied inner folder remains, as folders do.
    EXPECT_TRUE(QFileInfo(folder.file("Temp/locked/inner")).isDir());
}

TEST(Deltree, RemovesLinksWithoutFollowingThem) {
    TestFolder folder;
    const QString outsideFile = folder.write("outside/keep.txt", "keep");
    folder.write("Temp/x.dat", "x");
    // One link points to a folder outside Temp and one to a file there.
    ASSERT_TRUE(QFile::link(folder.file("outside"), folder.file("Temp/linkdir")));
    ASSERT_TRUE(QFile::link(outsideFile, folder.file("Temp/linkfile")));

    EXPECT_TRUE(Deltree(folder.file("Temp")));
    // The file behind both links is untouched, so neither link was followed.
    EXPECT_EQ(folder.read("outside/keep.txt"), "keep");
    EXPECT_TRUE(QDir(folder.file("Temp"))
                    .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
}

TEST(Deltree, MissingFolderOrFileIsRefused) {
    TestFolder folder;
    const QString file = folder.write("plain.txt", "x");
    // A missing path and a plain file both give false, and the plain file is not deleted.
    EXPECT_FALSE(Deltree(folder.file("nothing-here")));
    EXPECT_FALSE(Deltree(file));
    EXPECT_TRUE(QFile::exists(file));
}

// The folder being emptied is write-protected: its own protection is never cleared, so its files cannot be
// deleted, whether the files belong to the user who empties it or (run as root) to another user.
TEST(Deltree, StopsAtAFileThatCannotBeDeleted) {
    TestFolder folder;
    folder.write("Temp/a.dat", "x");
    folder.write("Temp/inner/b.dat", "x");
    const QString temp = folder.file("Temp");
    const auto readOnly =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Temp itself loses write permission for everyone.
    ASSERT_TRUE(QFile::setPermissions(temp, readOnly));
    bool result = true;
    {
        test::DropRoot nobody;
        result = Deltree(temp);
    }
    // Owner write is given back before the checks.
    QFile::setPermissions(temp, readOnly | QFileDevice::WriteOwner);
    EXPECT_FALSE(result);
    EXPECT_TRUE(QFile::exists(folder.file("Temp/a.dat")));
}

}  // namespace
}  // namespace yx
