#pragma once
// The text frames made known to start-up: the factory of the text reading frame "TextFrame01" for the frame
// registry, and the one full-screen display of the run, which start-up makes right after the main window.

#include <memory>

namespace yx {

class FrameRegistry;
class MainWindow;
class TFullScreenForm;
struct FrameServices;

// Supplies the factory of "TextFrame01"; the services must outlive the registry's frames.
void registerTextFrames(FrameRegistry& registry, FrameServices& services);

// Makes the full-screen display over the main window's hosted frame with its PopupMenu_FullScreen and puts
// it into services.fullScreen. The caller keeps it for the whole run and destroys it before the services.
std::unique_ptr<TFullScreenForm> createFullScreenForm(FrameServices& services, MainWindow& mainWindow);

}  // namespace yx
