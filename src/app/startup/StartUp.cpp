#include "app/StartUp.h"

#include "app/AboutForm.h"
#include "app/AppContext.h"
#include "app/Application.h"
#include "app/FrameRegistry.h"
#include "app/LessonMenu.h"
#include "app/MainWindow.h"
#include "app/SharedState.h"
#include "content/ContentStore.h"
#include "core/Clock.h"
#include "core/ConfigIni.h"
#include "ui/MessageBoxPrompts.h"
#include "ui/Skin.h"

namespace yx {

int runProgram(Application& app) {
    QtClock clock;
    MessageBoxPrompts prompts;
    app.setPrompts(&prompts);
    Skin skin;
    skin.install(app);

    const ProgramFolder folder = ProgramFolder::ofExecutable();
    ConfigIni config(folder.path(QStringLiteral("Config.ini")));
    skin.apply(config.read(settings::System::SkinColor));
    AppContext context{folder, clock, config, prompts, skin};

    AboutForm aboutForm(clock);
    if (aboutForm.exec() != QDialog::Accepted)
        return 0;

    ContentStore store(folder);
    StoreLessonCatalog catalog(store);
    SharedState state;
    FrameRegistry frames;
    registerFrameKinds(frames);

    MainWindow mainWindow(context, state, frames, catalog);
    prompts.setParent(&mainWindow);
    aboutForm.setWorkArea(mainWindow.workArea());
    mainWindow.setAboutBox(&aboutForm);
    mainWindow.show();
    return app.exec();
}

}  // namespace yx
