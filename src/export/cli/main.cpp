// yuexue-export: exports lessons of the course as MP3 files from the command line. It reads the content of
// the program folder it lies in, as the program does.

#include <QCoreApplication>

#include "ExportCommand.h"
#include "content/ContentStore.h"
#include "core/Clock.h"
#include "core/ProgramFolder.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("yuexue-export"));
    yx::QtClock clock;
    yx::ContentStore store(yx::ProgramFolder::ofExecutable());
    yx::ExportCommand command(store, clock);
    const int code = command.run(QCoreApplication::arguments());
    return code;
}
