/*
 * Runs the simulator as a child process and reads its state from its first output line, its exit
 * status and signals.
 */
#include "sim/devsim_process.h"

#include <signal.h>

namespace orvix::sim {

namespace {
constexpr int kStartWaitMs = 10000;  // start-up of a helper program, not a link time-out
}

bool DevsimProcess::Start(const QString& program, const QStringList& args) {
    process_.start(program, args);
    if (!process_.waitForStarted(kStartWaitMs)) return false;
    while (!process_.canReadLine()) {
        // The limit applies to each wait, not to the whole start.
        if (!process_.waitForReadyRead(kStartWaitMs)) return false;
    }
    return process_.readLine().startsWith("ready");
}

bool DevsimProcess::Stop() {
    if (process_.state() == QProcess::NotRunning) return false;
    // On Unix this sends SIGTERM, on which the simulator leaves its loop, removes its link and
    // exits with 0.
    process_.terminate();
    if (!process_.waitForFinished(kStartWaitMs)) {
        process_.kill();
        process_.waitForFinished(kStartWaitMs);
        return false;
    }
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool DevsimProcess::FallSilent() {
    if (process_.state() != QProcess::Running) return false;
    return ::kill(static_cast<pid_t>(process_.processId()), SIGUSR1) == 0;
}

}  // namespace orvix::sim
