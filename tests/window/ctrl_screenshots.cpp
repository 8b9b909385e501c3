// Opens one control window offscreen and saves a picture of its main tabs, of the connection
// dialog and of the password dialog's panels into the folder given as the first argument, for
// looking over the layout.
#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/common/tables.h"
#include "core/startup/app.h"

#include "ui/presets/FrmCopyIn.h"
#include "ui/presets/FrmPassword.h"
#include "ui/startup/FrmSelect.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "support/fake_platform.h"

namespace {

bool Save(QWidget& w, const QString& folder, const char* file) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(file));
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    using namespace orvix;
    test::FakePlatform platform;
    App app(platform.Services());
    app.state.params.DevRec[3].CurrentPresetName = "Live Stage      ";
    // The device runs its factory settings, as a new device does.
    app.state.params.DevImage[3].SetDeviceMemory(FactoryImage);

    QMdiArea area;
    area.resize(800, 600);
    area.show();
    ControlWindows windows(app, &area);
    WindowTable& t = app.state.windows;
    t.OpenWindows = 0;
    t.WinTab[0] = {true, 3, 0};
    t.NewWindowIndex = 0;
    FrmCtrl* frm = windows.ShowWindow(0);
    if (!frm) return 1;
    QMdiSubWindow* sub = frm->SubWindow();
    sub->move(0, 0);

    const struct {
        int tab;
        const char* file;
    } shots[] = {
        {0, "tab-in-a.png"},   {2, "tab-out-1.png"},     {8, "tab-gains.png"},
        {9, "tab-delays.png"}, {10, "tab-overview.png"},
    };
    for (const auto& s : shots) {
        frm->SSTab1->setCurrentIndex(s.tab);
        if (!Save(*sub, folder, s.file)) return 1;
    }
    std::printf("window %dx%d\n", sub->width(), sub->height());

    // The connection dialog with both columns of the ID list; its files go to a folder of its own.
    const QTemporaryDir appFolder;
    app.state.startup.AppPath = appFolder.path().toStdString();
    {
        FrmSelect select(app);
        select.show();
        select.Option2[1]->click();
        select.Option1[1]->click();
        if (!Save(select, folder, "select.png")) return 1;
    }
    {
        FrmCopyIn copy(app, *frm);
        copy.show();
        if (!Save(copy, folder, "copy-in.png")) return 1;
    }
    // The password dialog's panels; the lock switch both ways.
    app.state.params.DevRec[3].Pwd = {'1', '2', '3', '4', '5', '6'};
    FrmPassword password(app, *frm);
    password.show();
    if (!Save(password, folder, "password.png")) return 1;
    password.Text1->setText(QStringLiteral("123456"));
    password.Command1[0]->click();
    if (!Save(password, folder, "password-unlocked.png")) return 1;
    password.Check1->click();
    if (!Save(password, folder, "password-locked.png")) return 1;
    password.Command1[2]->click();
    if (!Save(password, folder, "password-new.png")) return 1;
    return 0;
}
