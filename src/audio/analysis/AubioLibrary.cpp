#include "audio/analysis/AubioLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

#include "audio/analysis/PrepareAnalysis.h"
#include "core/Error.h"

namespace yx {
namespace {

AubioFunctions openLibrary() {
    void* library = dlopen(YX_AUBIO_SONAME, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        throw Error(QStringLiteral("The voice analysis library %1 could not be loaded: %2")
                        .arg(QLatin1String(YX_AUBIO_SONAME), QString::fromLocal8Bit(dlerror())));
    AubioFunctions functions;
    // The library stays loaded for the life of the program; its own calls into the libraries it needs are
    // bound as they are first made, not all at once here.
#define YX_AUBIO_RESOLVE(name)                                                   \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    if (!functions.name)                                                         \
        throw Error(QStringLiteral("The voice analysis library %1 lacks %2")     \
                        .arg(QLatin1String(YX_AUBIO_SONAME), QLatin1String(#name)));
    YX_AUBIO_FUNCTIONS(YX_AUBIO_RESOLVE)
#undef YX_AUBIO_RESOLVE
    return functions;
}

}  // namespace

const AubioFunctions& aubio() {
    static std::once_flag opened;
    static AubioFunctions functions;
    std::call_once(opened, [] { functions = openLibrary(); });
    return functions;
}

void prepareVoiceAnalysis() {
    static std::once_flag started;
    static std::future<void> opening;
    std::call_once(started, [] {
        opening = std::async(std::launch::async, [] {
            try {
                aubio();
            } catch (const Error&) {
                // Reported by the analysis that needs the library.
            }
        });
    });
}

}  // namespace yx
