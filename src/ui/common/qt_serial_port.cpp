#include "ui/common/qt_serial_port.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QSerialPort>
#include <QString>

namespace orvix {

namespace {

// How long one look at the port may sleep for more bytes: short against the shortest reply
// (6.8 ms on the line), long enough that a polling loop does not spin a core.
constexpr int kPollWaitMs = 2;
// A write of a frame goes into the driver's buffer at once; this only bounds a stuck driver.
constexpr int kWriteWaitMs = 1000;

PortPlatform ThisPlatform() {
#ifdef _WIN32
    return PortPlatform::Windows;
#else
    return PortPlatform::Linux;
#endif
}

// One level of link only: the system follows the rest at each open, so that a stable name reaches
// the device it leads to at that moment.
ComEntry LookAtEntry(const std::filesystem::path& folder, int comPort) {
    namespace fs = std::filesystem;
    const fs::path entry = folder / ComLinkName(comPort);
    std::error_code ec;
    ComEntry e;
    const fs::file_status status = fs::symlink_status(entry, ec);
    e.exists = status.type() != fs::file_type::not_found && !ec;
    if (!e.exists) return e;
    if (!fs::is_symlink(status)) {
        e.target = entry.string();
        return e;
    }
    const fs::path target = fs::read_symlink(entry, ec);
    if (ec) return e;
    // A relative target is relative to the link's own folder, as the system reads it.
    e.target = target.is_absolute() ? target.string() : (folder / target).string();
    return e;
}

// The folder made absolute once: a bare "COM1" would be looked for in whatever the current
// directory is at the time. Its real path, since the system takes a link's relative target from
// the folder the link physically lies in.
std::filesystem::path AbsoluteFolder(const std::string& appFolder) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::canonical(appFolder, ec);
    if (!ec) return folder;
    folder = std::filesystem::absolute(appFolder, ec);
    return ec ? std::filesystem::path(appFolder) : folder;
}

}  // namespace

QtSerialPort::QtSerialPort(const std::string& appFolder)
    : resolver_(ThisPlatform(),
                [folder = AbsoluteFolder(appFolder)](int comPort) { return LookAtEntry(folder, comPort); }),
      port_(std::make_unique<QSerialPort>()) {}

QtSerialPort::~QtSerialPort() = default;

bool QtSerialPort::Open(int comPort) {
    if (port_->isOpen()) port_->close();
    openedDevice_ = resolver_.DeviceToOpen(comPort);
    if (openedDevice_.empty()) return false;
    port_->setPortName(QString::fromStdString(openedDevice_));
    port_->setBaudRate(QSerialPort::Baud19200);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    port_->clearError();
    return port_->open(QIODevice::ReadWrite);
}

void QtSerialPort::Close() {
    if (port_->isOpen()) port_->close();
}

bool QtSerialPort::IsOpen() const { return port_->isOpen(); }

bool QtSerialPort::SetBufferSize(int bytes) {
    if (port_->isOpen() || bytes < 1) return false;
    bufferSize_ = bytes;
    return true;
}

int QtSerialPort::BytesWaiting(int wanted) {
    if (!port_->isOpen()) return -1;
    if (port_->bytesAvailable() < wanted && !port_->waitForReadyRead(kPollWaitMs)) {
        // Nothing new within the short wait is no fault of the port.
        if (port_->error() != QSerialPort::TimeoutError && port_->error() != QSerialPort::NoError) return -1;
        port_->clearError();
    }
    return static_cast<int>(port_->bytesAvailable());
}

bool QtSerialPort::Discard() {
    if (!port_->isOpen()) return false;
    port_->readAll();
    return port_->clear(QSerialPort::Input);
}

bool QtSerialPort::Write(std::span<const std::uint8_t> bytes) {
    if (!port_->isOpen()) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (port_->write(reinterpret_cast<const char*>(bytes.data()), size) != size) return false;
    // QSerialPort writes from the event loop; the exchange waits without one, so push it out now.
    while (port_->bytesToWrite() > 0) {
        if (!port_->waitForBytesWritten(kWriteWaitMs)) return false;
    }
    return port_->error() == QSerialPort::NoError;
}

bool QtSerialPort::Read(int maxBytes, std::vector<std::uint8_t>& out) {
    out.clear();
    if (!port_->isOpen()) return false;
    const qint64 length = std::min(maxBytes, bufferSize_);
    if (length <= 0) return true;
    const QByteArray data = port_->read(length);
    if (port_->error() != QSerialPort::NoError) return false;
    out.assign(data.begin(), data.end());
    return true;
}

}  // namespace orvix
