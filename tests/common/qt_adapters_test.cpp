// The Qt adapters where they decide something: the device a COM number opens, and the message
// box's title, buttons and default.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#ifndef _WIN32
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "common/qt_prompter.h"
#include "common/qt_serial_port.h"
#include "common/types.h"

namespace orvix {
namespace {

namespace fs = std::filesystem;

TEST(QtSerialPortName, UsesTheFolderLinkByAbsolutePathElseTheSerialDevice) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = dir.path().toStdString();
    // A link whose target is gone still names the port: opening it fails, no other port opens.
    fs::create_symlink("/nonexistent/tty", folder / "COM2");

    QtSerialPort port(folder.string());
    EXPECT_EQ(port.DeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(port.DeviceName(2), (folder / "COM2").string());
    EXPECT_EQ(port.DeviceName(0), "");
    EXPECT_FALSE(port.Open(2));
    EXPECT_FALSE(port.IsOpen());

    // The application folder is the current directory: a relative one is made absolute.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QtSerialPort relative(".");
    const std::string name = relative.DeviceName(2);
    QDir::setCurrent(saved);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.front(), '/');
    EXPECT_EQ(fs::path(name).filename(), "COM2");
    EXPECT_EQ(fs::canonical(fs::path(name).parent_path()), fs::canonical(folder));
}

#ifndef _WIN32
TEST(QtSerialPortName, AReopenUsesTheDeviceOfTheFirstOpening) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = dir.path().toStdString();
    const int pty = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(pty, 0);
    ASSERT_EQ(grantpt(pty), 0);
    ASSERT_EQ(unlockpt(pty), 0);
    fs::create_symlink(ptsname(pty), folder / "COM1");

    QtSerialPort port(folder.string());
    ASSERT_TRUE(port.Open(1));
    port.Close();
    ASSERT_TRUE(port.Open(1));  // the same link again
    port.Close();
    // The link goes: COM 1 does not become /dev/ttyS0.
    fs::remove(folder / "COM1");
    EXPECT_FALSE(port.Open(1));
    EXPECT_FALSE(port.IsOpen());
    close(pty);
}
#endif

// Runs `inspect` on the message box once it is shown, then presses Enter (its default button).
void WhenBoxShown(std::function<void(QMessageBox&)> inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            WhenBoxShown(inspect);
            return;
        }
        inspect(*box);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

TEST(QtPrompter, ShowsTheExactBoxAndEnterTakesItsDefault) {
    QtPrompter prompter;
    WhenBoxShown([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QString("               Are you sure ? "));
        EXPECT_EQ(box.windowTitle(), QString("Exit"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
    });
    EXPECT_EQ(prompter.Show("               Are you sure ? ", "Exit", MsgIcon::None,
                            MsgButtons::YesNo, MsgAnswer::No),
              MsgAnswer::No);

    WhenBoxShown([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QString("Time out"));
        EXPECT_EQ(box.windowTitle(), QString::fromStdString(kAppTitle));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    });
    EXPECT_EQ(prompter.Show("Time out", "", MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok),
              MsgAnswer::Ok);
}

} // namespace
} // namespace orvix
