// The program starts in the current directory, its application folder.
#include <filesystem>
#include <system_error>

#include <QApplication>

#include "ui/startup/process_signals.h"
#include "ui/startup/program.h"

int main(int argc, char** argv) {
    orvix::SetUpProcessSignals();
    QApplication qapp(argc, argv);
    std::error_code ec;
    orvix::QtPlatform platform(std::filesystem::current_path(ec).string());
    orvix::Program program(platform.Services());
    program.Start();
    return QApplication::exec();
}
