#pragma once
// The word study frames that the main window can host, made with the services start-up hands them.

namespace yx {

class FrameRegistry;
struct FrameServices;

// Supplies the factory of "WordFrame01". `services` must outlive the registry's frames.
void registerWordFrames(FrameRegistry& registry, FrameServices& services);

}  // namespace yx
