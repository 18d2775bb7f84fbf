#include "frames/texts/TextFrames.h"

#include "app/FrameRegistry.h"
#include "app/MainWindow.h"
#include "frames/common/FrameServices.h"
#include "frames/texts/FullScreenForm.h"
#include "frames/texts/TextFrame01.h"

namespace yx {

void registerTextFrames(FrameRegistry& registry, FrameServices& services) {
    registry.setFactory(QString::fromUtf8(TTextFrame01::kName),
                        [&services](QWidget* parent) { return new TTextFrame01(services, parent); });
}

std::unique_ptr<TFullScreenForm> createFullScreenForm(FrameServices& services, MainWindow& mainWindow) {
    auto form = std::make_unique<TFullScreenForm>(services, mainWindow.PopupMenu_FullScreen(),
                                                  [&mainWindow] { return mainWindow.CurrentFrame(); });
    services.fullScreen = form.get();
    return form;
}

}  // namespace yx
