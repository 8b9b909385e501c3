// orvix-devsim run by a test or a benchmark: serving once it says "ready", stopped by SIGTERM
// when the object goes.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvix::sim {

class DevsimProcess {
public:
    DevsimProcess() = default;
    ~DevsimProcess() { Stop(); }
    DevsimProcess(const DevsimProcess&) = delete;
    DevsimProcess& operator=(const DevsimProcess&) = delete;

    // Starts the program with `args` and waits for its "ready" line; false when it never comes.
    bool Start(const QString& program, const QStringList& args);
    // Asks it to end and waits; true when it ended by itself with exit code 0.
    bool Stop();
    // Makes every device of the bus fall silent for good (SIGUSR1); false when it is not running.
    bool FallSilent();
    QString ErrorOutput() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
};

}  // namespace orvix::sim
