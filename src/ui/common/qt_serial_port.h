// The bus's serial port through QSerialPort: 19200 baud, 8N1, no flow control, polled.
#pragma once

#include <memory>
#include <string>

#include "core/common/com_port_name.h"
#include "core/common/platform.h"

class QSerialPort;

namespace orvix {

class QtSerialPort final : public SerialPort {
public:
    // `appFolder`: where a link COMk may stand for COM k on Linux.
    explicit QtSerialPort(const std::string& appFolder);
    ~QtSerialPort() override;

    bool Open(int comPort) override;
    void Close() override;
    bool IsOpen() const override;
    bool SetBufferSize(int bytes) override;
    int BufferSize() const override { return bufferSize_; }
    int BytesWaiting(int wanted) override;
    bool Discard() override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    bool Read(int maxBytes, std::vector<std::uint8_t>& out) override;

    // The path the last Open gave QSerialPort; "" when it had none to give.
    const std::string& OpenedDevice() const { return openedDevice_; }

private:
    ComPortResolver resolver_;
    std::string openedDevice_;
    std::unique_ptr<QSerialPort> port_;
    int bufferSize_ = 13;
};

}  // namespace orvix
