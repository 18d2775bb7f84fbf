/*
 * Tests FolderTree, a folder-only tree over a QFileSystemModel rooted above "/". The tests run in
 * a TestFolder, and the model reads folders on its own thread. listed() waits for the
 * directoryLoaded signal of a folder before reading its rows. Other tests wait the same way before
 * checking that a selection set by setCurrentPath stays in view, while a learner's own scrolling
 * is left alone. Further tests cover new folders taking the first free number with an inline
 * rename editor, the error text for an unwritable parent, and createMissingLastLevel.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include "TestFolder.h"
#include "UiTestApp.h"
#include "ui/FolderTree.h"

namespace yx {
namespace {

using test::TestFolder;

// The base name of new folders, to which a number from 1 up is appended.
const QString kNew = QString::fromUtf8(FolderTree::kNewFolderName);

// Made before the fixture's widgets.
struct WithApplication {
    // Base classes are constructed before members, so the application exists before `tree`, a
    // widget, is built.
    WithApplication() { test::uiApplication(); }
};

class FolderTreeTest : public ::testing::Test, private WithApplication {
protected:
    // Showing the tree at a fixed size gives visualRect and the scroll bar a real viewport to
    // measure against.
    FolderTreeTest() {
        tree.resize(300, 400);
        tree.show();
    }
    QString path(const QString& relative) const { return folder.file(relative); }
    // The names under `parent` as the tree lists them, once the model has read the folder.
    QStringList listed(const QString& parent) {
        QFileSystemModel* model = tree.fileSystem();
        // The spy is attached before fetchMore, so a load reported right after the request is not
        // missed.
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        const QModelIndex index = model->index(parent);
        model->fetchMore(index);
        // The model reads folders on a thread of its own and reports when one is read.
        while (!loaded.contains(QVariantList{parent}) && loaded.wait(5000)) {
        }
        QStringList names;
        for (int row = 0; row < model->rowCount(index); ++row)
            names << model->index(row, 0, index).data().toString();
        // Sorted so results do not depend on the order the model lists rows in.
        names.sort();
        return names;
    }

    TestFolder folder;
    FolderTree tree;
};

TEST_F(FolderTreeTest, ShowsFoldersOnlyWithoutHiddenOnesFromTheRoot) {
    QDir(folder.path()).mkpath("visible/inner");
    QDir(folder.path()).mkpath(".hidden");
    folder.write("file.txt", "x");
    // The first child of the root index is "/", so the tree starts above the filesystem root.
    EXPECT_EQ(tree.fileSystem()->index(0, 0, tree.rootIndex()).data(QFileSystemModel::FilePathRole), "/");
    // The hidden folder and the plain file are left out.
    EXPECT_EQ(listed(folder.path()), QStringList{"visible"});
    ASSERT_TRUE(tree.setCurrentPath(path("visible/inner")));
    EXPECT_EQ(tree.selectedPath(), path("visible/inner"));
    // setCurrentPath expands the parents of the folder it selects.
    EXPECT_TRUE(tree.isExpanded(tree.fileSystem()->index(path("visible"))));
    // A path that does not exist returns false and keeps the previous selection.
    EXPECT_FALSE(tree.setCurrentPath(path("missing")));
    EXPECT_EQ(tree.selectedPath(), path("visible/inner"));
}

// The folders on the way down are read after the selection: the folder chosen is still in view then.
TEST_F(FolderTreeTest, TheFolderSetStaysInViewAsItsParentsAreRead) {
    // Eighty folders f00…f79 in a tree only 200 px high put f77 well below the first screen.
    for (int n = 0; n < 80; ++n)
        QDir(folder.path()).mkpath(QStringLiteral("f%1/inner").arg(n, 2, 10, QLatin1Char('0')));
    tree.resize(300, 200);
    QSignalSpy loaded(tree.fileSystem(), &QFileSystemModel::directoryLoaded);
    ASSERT_TRUE(tree.setCurrentPath(path("f77/inner")));
    while (!loaded.contains(QVariantList{path("f77")}) && loaded.wait(5000)) {
    }
    // Lets the view handle what the last load queued before its geometry is read.
    QCoreApplication::processEvents();
    const QRect row = tree.visualRect(tree.currentIndex());
    EXPECT_TRUE(tree.viewport()->rect().contains(row.center())) << row.y();
    EXPECT_EQ(tree.selectedPath(), path("f77/inner"));
}

// Once the learner opens another folder and looks elsewhere, the reads that follow leave the view alone.
TEST_F(FolderTreeTest, AfterTheLearnerOpensAFolderTheViewStaysWhereTheyPutIt) {
    for (int n = 0; n < 80; ++n)
        QDir(folder.path()).mkpath(QStringLiteral("f%1/inner").arg(n, 2, 10, QLatin1Char('0')));
    tree.resize(300, 200);
    ASSERT_TRUE(tree.setCurrentPath(path("f77/inner")));
    EXPECT_EQ(listed(path("f77")), QStringList{"inner"});
    // The learner expands f03 and scrolls to the top. When f03's load then arrives, the scroll bar
    // must stay at 0.
    tree.expand(tree.fileSystem()->index(path("f03")));
    tree.scrollToTop();
    EXPECT_EQ(listed(path("f03")), QStringList{"inner"});
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.verticalScrollBar()->value(), 0);
}

TEST_F(FolderTreeTest, NewFolderTakesTheFirstFreeNumber) {
    struct Case {
        const char* name;
        // The case name doubles as the parent folder's name, so each case starts in an empty
        // folder of its own.
        std::function<void(const QString& first)> prepare;  // given the path of "新建文件夹1"
        const char* created;
    };
    const Case cases[] = {
        {"none", [](const QString&) {}, "1"},
        {"folder 1 exists", [](const QString& first) { QDir().mkdir(first); }, "2"},
        {"a file named 1",
         [](const QString& first) {
             QFile f(first);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "2"},
        {"a link named 1 pointing nowhere",
         [](const QString& first) { ASSERT_TRUE(QFile::link(first + "-gone", first)); }, "2"},
        {"1 and 2 exist",
         [](const QString& first) {
             QDir().mkdir(first);
             // chopped(1) drops the trailing "1", so this makes "<name>2".
             QDir().mkdir(first.chopped(1) + "2");
         },
         "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString parent = path(QString::fromUtf8(c.name));
        ASSERT_TRUE(QDir().mkdir(parent));
        c.prepare(parent + "/" + kNew + "1");
        ASSERT_TRUE(tree.setCurrentPath(parent));
        // An empty string means success. The new folder becomes selected, with a rename editor
        // open on it.
        EXPECT_EQ(tree.createNewFolder(), "");
        const QString created = parent + "/" + kNew + QString::fromLatin1(c.created);
        EXPECT_TRUE(QFileInfo(created).isDir());
        EXPECT_EQ(tree.selectedPath(), created);
        EXPECT_NE(tree.indexWidget(tree.currentIndex()), nullptr);  // the rename editor
        // Escape closes the editor and keeps the name, leaving the tree ready for the next case.
        QTest::keyClick(tree.indexWidget(tree.currentIndex()), Qt::Key_Escape);
    }
}

TEST_F(FolderTreeTest, TheNewFolderIsRenamedInPlace) {
    ASSERT_TRUE(tree.setCurrentPath(folder.path()));
    ASSERT_EQ(tree.createNewFolder(), "");
    auto* editor = qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), kNew + "1");
    editor->setText(QString::fromUtf8("第1课录音"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Without this, the folder would still carry its old name when checked.
    QApplication::processEvents();  // the item view commits the edit from its event queue
    EXPECT_TRUE(QFileInfo(path("第1课录音")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(kNew + "1")));
}

TEST_F(FolderTreeTest, AnUnwritableParentGivesTheErrorAndLeavesTheTree) {
    const QString parent = path("locked");
    ASSERT_TRUE(QDir().mkdir(parent));
    ASSERT_TRUE(tree.setCurrentPath(parent));
    const int rowsBefore = tree.fileSystem()->rowCount(tree.currentIndex());
    // The owner loses write permission on the parent, and the call runs while `nobody` exists.
    QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    QString error;
    {
        test::DropRoot nobody;
        error = tree.createNewFolder();
    }
    // Write permission is given back before the checks.
    QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The error names the full path of the folder that was attempted: "文件夹 <path> 不能创建！".
    EXPECT_EQ(error, QString::fromUtf8("文件夹 ") + parent + "/" + kNew + QString::fromUtf8("1 不能创建！"));
    EXPECT_FALSE(QFileInfo::exists(parent + "/" + kNew + "1"));
    EXPECT_EQ(tree.selectedPath(), parent);
    // On failure no row is added, the selection does not move and no editor opens.
    EXPECT_EQ(tree.fileSystem()->rowCount(tree.currentIndex()), rowsBefore);
    EXPECT_EQ(tree.indexWidget(tree.currentIndex()), nullptr);
}

TEST_F(FolderTreeTest, OnlyAMissingLastLevelIsCreated) {
    // An existing folder counts as success.
    EXPECT_TRUE(FolderTree::createMissingLastLevel(folder.path()));
    EXPECT_TRUE(FolderTree::createMissingLastLevel(path("out")));
    EXPECT_TRUE(QFileInfo(path("out")).isDir());
    // Only one missing level may be made: with "a" missing, "a/b" fails and nothing is created.
    EXPECT_FALSE(FolderTree::createMissingLastLevel(path("a/b")));
    EXPECT_FALSE(QFileInfo::exists(path("a")));
    folder.write("plain", "x");
    // A plain file in the way also fails.
    EXPECT_FALSE(FolderTree::createMissingLastLevel(path("plain")));
}

}  // namespace
}  // namespace yx
