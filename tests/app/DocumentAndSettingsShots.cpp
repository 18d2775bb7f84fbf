// Pictures for looking at the layout, under <build>/shots: the grammar notes and the pronunciation
// introduction of the demo course with a document open (and the grammar notes with the contents folded
// away), the settings dialog and the output-folder dialog. The demo course must be built first
// (yuexue-content build content <program folder>).

#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTreeView>

#include "AppEnvironment.h"
#include "app/OutputFolderDialog.h"
#include "app/SettingsDialog.h"
#include "frames/texts/DocumentFrame.h"
#include "ui/FolderTree.h"

namespace yx::test {
namespace {

class DocumentAndSettingsShots : public ::testing::Test, public AppEnvironment {
protected:
    DocumentAndSettingsShots() { skin.install(uiApplication()); }

    QString shots() const {
        const QString dir = QStringLiteral(YX_SHOTS_DIR);
        EXPECT_TRUE(QDir().mkpath(dir));
        return dir + QLatin1Char('/');
    }
    void save(QWidget& w, const char* name) {
        QApplication::processEvents();  // pending layouts
        EXPECT_TRUE(w.grab().save(shots() + QLatin1String(name)));
    }

    // Opens the document entry at `row` of the lesson at `lessonRow` of the first unit.
    void openDocument(DocumentFrame& frame, int lessonRow, int row) {
        QTreeView* tree = frame.contentsTree();
        const QModelIndex unit = tree->model()->index(0, 0);
        const QModelIndex lesson = tree->model()->index(lessonRow, 0, unit);
        tree->expand(lesson);
        const QModelIndex entry = tree->model()->index(row, 0, lesson);
        tree->setCurrentIndex(entry);
        frame.openEntry(entry);
    }

    ContentStore demo{ProgramFolder(QStringLiteral(YX_DEMO_PROGRAM_DIR))};
    FrameServices demoServices{.app = app,
                               .state = state,
                               .store = demo,
                               .memory = demo.memory(),
                               .sound = sound,
                               .recorder = recorder,
                               .playSound = services.playSound};
};

TEST_F(DocumentAndSettingsShots, GrammarNotes) {
    GrammarDocumentFrame frame(demoServices);
    frame.resize(808, 626);
    frame.show();
    frame.setUp();
    openDocument(frame, 0, 0);
    EXPECT_FALSE(frame.documentView()->toPlainText().isEmpty());
    save(frame, "grammar-frame.png");
    frame.hideContents();
    save(frame, "grammar-frame-folded.png");
}

TEST_F(DocumentAndSettingsShots, PronunciationIntroduction) {
    PronunciationDocumentFrame frame(demoServices);
    frame.resize(808, 626);
    frame.show();
    frame.setUp();
    openDocument(frame, 0, 0);
    EXPECT_FALSE(frame.documentView()->toPlainText().isEmpty());
    save(frame, "voice-frame1.png");
}

TEST_F(DocumentAndSettingsShots, SettingsDialogs) {
    config.write(settings::System::Tempo, 10);
    SettingsDialog dialog(services);
    dialog.showOver(nullptr);
    save(dialog, "setup-form.png");
    FolderTree* tree = dialog.folderDialog().folderTree();
    QSignalSpy loaded(tree->fileSystem(), &QFileSystemModel::directoryLoaded);
    dialog.folderDialog().showFor(QDir::tempPath(), nullptr);
    while (loaded.size() < 2 && loaded.wait(3000)) {  // "/" and the temporary folder are read
    }
    QApplication::processEvents();
    save(dialog.folderDialog(), "outdir-form.png");
}

}  // namespace
}  // namespace yx::test
