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
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "core/common/types.h"

#include "ui/common/qt_prompter.h"
#include "ui/common/qt_serial_port.h"

namespace orvix {
namespace {

namespace fs = std::filesystem;

TEST(QtSerialPortName, OpensWhatTheFolderLinkNamesByItsAbsolutePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = fs::canonical(dir.path().toStdString());
    // A link whose target is gone: that target is opened, which fails, and no other port opens.
    fs::create_symlink("/nonexistent/tty", folder / "COM2");
    // A relative link, through a second link, to a file that is no serial device: the first
    // link's own target is opened from the folder, and the open fails.
    { std::ofstream(folder / "tty3") << ""; }
    fs::create_symlink("tty3", folder / "adapter");
    fs::create_symlink("adapter", folder / "COM3");

    QtSerialPort port(folder.string());
    EXPECT_FALSE(port.Open(2));
    EXPECT_EQ(port.OpenedDevice(), "/nonexistent/tty");
    EXPECT_FALSE(port.Open(0));
    EXPECT_EQ(port.OpenedDevice(), "");
    EXPECT_FALSE(port.Open(3));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.OpenedDevice(), (folder / "adapter").string());

    // The application folder is the current directory at start; a later change of the current
    // directory moves no link.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QtSerialPort relative(".");
    QDir::setCurrent(saved);
    EXPECT_FALSE(relative.Open(3));
    EXPECT_EQ(relative.OpenedDevice(), (folder / "adapter").string());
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
    EXPECT_EQ(prompter.Show("               Are you sure ? ", "Exit", MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No),
              MsgAnswer::No);

    WhenBoxShown([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QString("Time out"));
        EXPECT_EQ(box.windowTitle(), QString::fromStdString(kAppTitle));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    });
    EXPECT_EQ(prompter.Show("Time out", "", MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok), MsgAnswer::Ok);
}

}  // namespace
}  // namespace orvix
