// Opens one control window offscreen and saves a picture of its main tabs into the folder given
// as the first argument, for looking over the layout.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <cstdio>

#include "common/tables.h"
#include "startup/app.h"
#include "support/fake_platform.h"
#include "window/FrmCtrl.h"
#include "window/control_windows.h"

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

    const struct { int tab; const char* file; } shots[] = {
        {0, "tab-in-a.png"}, {2, "tab-out-1.png"}, {8, "tab-gains.png"}, {9, "tab-delays.png"},
        {10, "tab-overview.png"},
    };
    for (const auto& s : shots) {
        frm->SSTab1->setCurrentIndex(s.tab);
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(QString::fromLatin1(s.file));
        if (!sub->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    std::printf("window %dx%d\n", sub->width(), sub->height());
    return 0;
}
