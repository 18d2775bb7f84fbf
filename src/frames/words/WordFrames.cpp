#include "frames/words/WordFrames.h"

#include "app/FrameRegistry.h"
#include "frames/words/WordFrame01.h"

namespace yx {

void registerWordFrames(FrameRegistry& registry, FrameServices& services) {
    registry.setFactory(QLatin1String(TWordFrame01::kName),
                        [&services](QWidget* parent) { return new TWordFrame01(services, parent); });
}

}  // namespace yx
