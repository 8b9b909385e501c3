// orvix-devsim: serves the simulated bus on a pty, so that the real program talks to it through its
// real serial port. The pty's program side is linked as COM<k> in a folder.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "core/common/com_port_name.h"
#include "core/common/tables.h"

#include "sim/id_list.h"
#include "sim/sim_bus.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using orvix::sim::SimBus;

constexpr const char* kUsage =
    "usage: orvix-devsim [--dir DIR] [--com K] [--ids 1,2,3] [--name ID=TEXT]...\n"
    "                    [--running FILE] [--log FILE] [--state FILE] [--paced]\n"
    "  serves the devices on a pty and links DIR/COM<K> (default ./COM1) to it;\n"
    "  --running: 432 bytes every device runs; --log: one line of hex bytes per request frame;\n"
    "  --paced: each answer leaves after the request's and its own time on a 19200-baud line;\n"
    "  --state (for tests): each device's running settings and memory in hex, rewritten after\n"
    "  every request; SIGUSR1 (for tests): every device falls silent for good\n";

struct Options {
    fs::path dir = ".";
    int com = 1;
    std::vector<int> ids{1};
    std::map<int, std::string> names;
    std::string runningFile;
    std::string logFile;
    std::string stateFile;
    bool paced = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--paced") {
            o.paced = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--dir") {
            o.dir = value;
        } else if (arg == "--com") {
            o.com = std::atoi(value.c_str());
            if (o.com < 1) return false;
        } else if (arg == "--ids") {
            if (!orvix::sim::ParseIdList(value, 255, o.ids)) return false;
        } else if (arg == "--name") {
            const std::size_t eq = value.find('=');
            std::vector<int> id;
            if (eq == std::string::npos || !orvix::sim::ParseIdList(value.substr(0, eq), 255, id) || id.size() != 1)
                return false;
            o.names[id[0]] = value.substr(eq + 1);
        } else if (arg == "--running") {
            o.runningFile = value;
        } else if (arg == "--log") {
            o.logFile = value;
        } else if (arg == "--state") {
            o.stateFile = value;
        } else {
            return false;
        }
    }
    return true;
}

bool SetUpBus(const Options& o, SimBus& bus) {
    std::vector<std::uint8_t> running;
    if (!o.runningFile.empty()) {
        std::ifstream in(o.runningFile, std::ios::binary);
        running.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (running.size() != static_cast<std::size_t>(orvix::kBlockSize)) {
            std::fprintf(stderr, "orvix-devsim: %s must hold %d bytes\n", o.runningFile.c_str(), orvix::kBlockSize);
            return false;
        }
    }
    for (const int id : o.ids) {
        auto& dev = bus.AddDevice(static_cast<std::uint8_t>(id));
        // Unless told otherwise a device runs its factory settings under that preset name.
        if (running.empty())
            std::copy(orvix::FactoryImage.begin(), orvix::FactoryImage.end(), dev.running.begin());
        else
            std::copy(running.begin(), running.end(), dev.running.begin());
        // The password a device leaves the factory with.
        for (int c = 0; c < orvix::reg::kPasswordLength; ++c)
            dev.memory.at(orvix::reg::RegPassword + static_cast<std::size_t>(c)) = '0';
        const std::string preset = "Factory Preset";
        for (int c = 0; c < orvix::reg::kNameLength; ++c) {
            const auto k = static_cast<std::size_t>(c);
            dev.memory.at(orvix::reg::RegCurrentPresetName + k) =
                k < preset.size() ? static_cast<std::uint8_t>(preset[k]) : ' ';
        }
        // The device name register holds 16 characters, blank-padded.
        const auto it = o.names.find(id);
        const std::string name = it == o.names.end() ? std::string() : it->second;
        for (int c = 0; c < orvix::reg::kNameLength; ++c) {
            const auto k = static_cast<std::size_t>(c);
            dev.memory.at(orvix::reg::RegDevName + k) = k < name.size() ? static_cast<std::uint8_t>(name[k]) : ' ';
        }
    }
    return true;
}

// The pty: `master` is served here; `slave` stays open, raw, for as long as we run, so that the
// line survives the program closing and reopening its port.
struct Pty {
    int master = -1;
    int slave = -1;
    std::string slavePath;
};

bool OpenPty(Pty& pty) {
    pty.master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (pty.master < 0 || grantpt(pty.master) != 0 || unlockpt(pty.master) != 0) return false;
    const char* name = ptsname(pty.master);
    if (name == nullptr) return false;
    pty.slavePath = name;
    pty.slave = open(name, O_RDWR | O_NOCTTY);
    termios t{};
    if (pty.slave < 0 || tcgetattr(pty.slave, &t) != 0) return false;
    cfmakeraw(&t);
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    return tcsetattr(pty.slave, TCSANOW, &t) == 0;
}

bool MakeLink(const fs::path& link, const std::string& target) {
    std::error_code ec;
    // A link left by an earlier run that was killed is replaced; anything else is not ours.
    if (fs::is_symlink(fs::symlink_status(link, ec))) fs::remove(link, ec);
    fs::create_symlink(target, link, ec);
    if (ec) std::fprintf(stderr, "orvix-devsim: cannot link %s: %s\n", link.c_str(), ec.message().c_str());
    return !ec;
}

void RemoveLink(const fs::path& link, const std::string& target) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(link, ec)) && fs::read_symlink(link, ec) == target) fs::remove(link, ec);
}

void LogFrames(std::FILE* log, const SimBus& bus, std::size_t from) {
    if (log == nullptr) return;
    const auto& frames = bus.FrameLog();
    for (std::size_t i = from; i < frames.size(); ++i) {
        for (std::size_t b = 0; b < frames[i].size(); ++b) std::fprintf(log, b == 0 ? "%02X" : " %02X", frames[i][b]);
        std::fputc('\n', log);
    }
    std::fflush(log);
}

void PutHex(std::FILE* f, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) std::fprintf(f, "%02X", b);
    std::fputc('\n', f);
}

// What every device holds, for a test to read: "<id> running <hex>" and "<id> memory <hex>". The
// file is replaced whole, so that a reader never sees half of it.
void WriteState(const std::string& file, const SimBus& bus) {
    if (file.empty()) return;
    const std::string temp = file + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "w");
    if (f == nullptr) return;
    for (const auto& [id, dev] : bus.Devices()) {
        std::fprintf(f, "%d running ", id);
        PutHex(f, dev.running);
        std::fprintf(f, "%d memory ", id);
        PutHex(f, dev.memory);
    }
    if (std::fclose(f) == 0) std::rename(temp.c_str(), file.c_str());
}

struct Outgoing {
    Clock::time_point due;
    std::vector<std::uint8_t> bytes;
};

// Takes the signal waiting on `sigFd`: true for SIGUSR1, after which no device answers again.
bool FallsSilent(int sigFd, SimBus& bus) {
    signalfd_siginfo info{};
    if (read(sigFd, &info, sizeof info) != static_cast<ssize_t>(sizeof info) || info.ssi_signo != SIGUSR1) return false;
    bus.DropNextAnswers(INT_MAX);
    return true;
}

// A paced line sleeps until shortly before an answer is due and watches the last stretch on the
// clock without sleeping: sleeps on a virtual machine wake a tenth of a millisecond late and more.
// It is test equipment; the program's own waits sleep.
constexpr auto kWatchBeforeDue = std::chrono::microseconds(500);

timespec ToTimespec(Clock::duration d) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    timespec t{};
    t.tv_sec = static_cast<time_t>(ns / 1000000000);
    t.tv_nsec = static_cast<long>(ns % 1000000000);
    return t;
}

// Serves until SIGTERM or SIGINT arrives on `sigFd` (SIGUSR1 only silences the devices). Answers
// leave in order, paced each at its delay after the request's last byte came in, otherwise at
// once: bytes on one line cannot overtake each other. An answer that is due is written in the
// same pass. `stateFile`, if named, is rewritten after every request.
void Serve(const Pty& pty, int sigFd, SimBus& bus, std::FILE* log, const std::string& stateFile, bool paced) {
    std::deque<Outgoing> queue;
    std::vector<std::uint8_t> sending;
    for (;;) {
        auto now = Clock::now();
        // The last stretch is watched on the clock alone: each look at the line costs a system
        // call, tens of microseconds here.
        if (paced && !queue.empty() && queue.front().due - now < kWatchBeforeDue)
            while ((now = Clock::now()) < queue.front().due) {}
        while (!queue.empty() && queue.front().due <= now) {
            sending.insert(sending.end(), queue.front().bytes.begin(), queue.front().bytes.end());
            queue.pop_front();
        }
        if (!sending.empty()) {
            const ssize_t n = write(pty.master, sending.data(), sending.size());
            if (n > 0) sending.erase(sending.begin(), sending.begin() + n);
            now = Clock::now();
        }
        // Sleep until the next answer is (nearly) due, or until something comes when none is queued.
        timespec wait{};
        timespec* timeout = nullptr;
        if (!queue.empty()) {
            const Clock::duration watch = paced ? kWatchBeforeDue : Clock::duration::zero();
            wait = ToTimespec(std::max(Clock::duration::zero(), queue.front().due - now - watch));
            timeout = &wait;
        }
        const auto masterEvents = static_cast<short>(POLLIN | (sending.empty() ? 0 : POLLOUT));
        pollfd fds[2] = {{sigFd, POLLIN, 0}, {pty.master, masterEvents, 0}};
        if (ppoll(fds, 2, timeout, nullptr) < 0 && errno != EINTR) return;
        if (fds[1].revents & POLLIN) {
            std::uint8_t buf[4096];
            const ssize_t n = read(pty.master, buf, sizeof buf);
            if (n > 0) {
                const auto arrived = Clock::now();
                const std::size_t logged = bus.FrameLog().size();
                auto answers = bus.Receive(std::span<const std::uint8_t>(buf, static_cast<std::size_t>(n)));
                LogFrames(log, bus, logged);
                if (bus.FrameLog().size() != logged) WriteState(stateFile, bus);
                for (auto& a : answers) {
                    const auto delay = std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(paced ? a.delay : 0.0));
                    queue.push_back({arrived + delay, std::move(a.bytes)});
                }
            }
        }
        // Frames written before the stop signal are taken (and logged) first.
        if ((fds[0].revents & POLLIN) && !FallsSilent(sigFd, bus)) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    SimBus bus;
    if (!SetUpBus(options, bus)) return 1;

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGUSR1);  // not a stop: the devices fall silent
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    const int sigFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);

    Pty pty;
    if (sigFd < 0 || !OpenPty(pty)) {
        std::perror("orvix-devsim: pty");
        return 1;
    }
    const fs::path link = options.dir / orvix::ComLinkName(options.com);
    if (!MakeLink(link, pty.slavePath)) return 1;

    std::FILE* log = nullptr;
    if (!options.logFile.empty() && (log = std::fopen(options.logFile.c_str(), "w")) == nullptr) {
        std::perror("orvix-devsim: log");
        RemoveLink(link, pty.slavePath);
        return 1;
    }
    WriteState(options.stateFile, bus);
    std::printf("ready %s\n", link.c_str());
    std::fflush(stdout);

    Serve(pty, sigFd, bus, log, options.stateFile, options.paced);

    RemoveLink(link, pty.slavePath);
    if (log != nullptr) std::fclose(log);
    close(pty.slave);
    close(pty.master);
    close(sigFd);
    return 0;
}
