/*
 * Runs the start of the program from the splash window. Form_Load checks the screen size, sets the
 * application path and starts a timer; its single tick opens the connection dialog, loads the main
 * window, shows the device list and closes the splash. The scan reports its progress through
 * LabelProgress on one of the splash's labels, so the splash must outlive the load. After each
 * step that can end the program, Ended() is checked before going on.
 */
#include "ui/startup/frmSplash.h"

#include <filesystem>
#include <system_error>

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>

#include "core/startup/app.h"
#include "core/startup/resolution.h"

#include "ui/common/qt_font.h"
#include "ui/common/twips.h"
#include "ui/link/FrmSearchNet.h"
#include "ui/startup/FrmSelect.h"
#include "ui/startup/MDIFrmMain.h"

namespace orvix {

namespace {

constexpr int kStartDelayMs = 2000;

QRect TwipsRect(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

QLabel* MakeLabel(QWidget* parent, const char* caption, QRect where, const char* family, double points, bool bold) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(where);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

void LabelProgress::SetVisible(bool visible) { label_->setVisible(visible); }

void LabelProgress::SetText(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    // Draws at once; setText alone only schedules a paint, which waits until events are processed.
    label_->repaint();
}

std::string LabelProgress::DecimalSeparator() const { return QLocale().decimalPoint().toStdString(); }

QSize ScreenSizePixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the result is the invalid QSize(), whose width and height are -1.
    return screen ? screen->size() : QSize();
}

// label2Progress_ is built from Label2, so Label2 must be declared before it: members are
// initialised in declaration order.
frmSplash::frmSplash(App& app, MDIFrmMain& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      Label3(MakeLabel(this, "Orvix-A", TwipsRect(0, 0, 3375, 1095), "Arial", 36, false)),
      Label20(MakeLabel(this, "X-over", TwipsRect(0, 960, 3375, 375), "Arial", 14.25, false)),
      Label4(MakeLabel(this, "Multi device remote control", TwipsRect(120, 3360, 3615, 375), "Arial", 14.25, false)),
      Label2(MakeLabel(this, "0", TwipsRect(4800, 4200, 1215, 375), kWindowFontFamily, 18, true)),
      Label1(
          MakeLabel(this, "Searching COM: please wait ", TwipsRect(0, 4320, 2655, 255), kWindowFontFamily, 8.25, true)),
      Timer1(new QTimer(this)),
      app_(app),
      mainWindow_(mainWindow),
      label2Progress_(Label2) {
    setFixedSize(Px(8520), Px(4635));
    setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::Form_Load(QSize screenPixels) {
    Label1->hide();
    Label2->hide();
    if (NeedsResolutionWarning(screenPixels.width(), screenPixels.height()))
        app_.io.prompter.Show(kResolutionText, kResolutionTitle, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok);
    std::error_code ec;
    // With ec a failure does not throw but leaves the path empty. It must be set before the timer
    // fires, because FrmSelect reads its files from this path.
    app_.state.startup.AppPath = std::filesystem::current_path(ec);
    Timer1->start(kStartDelayMs);
}

void frmSplash::Timer1_Timer() {
    // A QTimer repeats by default; unstopped, it would fire again inside the dialog's event loop
    // and open a second dialog.
    Timer1->stop();
    setCursor(Qt::BusyCursor);
    {
        // Returns after ">>"; quitting there ends the program inside the dialog.
        FrmSelect dialog(app_);
        dialog.exec();
    }
    // Where the program's end returns, this keeps the main window from loading after the user has
    // quit.
    if (app_.io.programEnd.Ended()) return;
    unsetCursor();

    // The splash stays up meanwhile: the load shows the scan's progress on it.
    mainWindow_.LoadAndShow(label2Progress_);
    if (app_.io.programEnd.Ended()) return;

    ShowDeviceList();
    close();
}

void frmSplash::ShowDeviceList() { ShowFrmSearchNet(app_, mainWindow_); }

}  // namespace orvix
