#include "ui/startup/MDIFrmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "core/common/types.h"
#include "core/startup/app.h"
#include "core/startup/exit_request.h"
#include "core/startup/main_load.h"

#include "ui/common/twips.h"

namespace orvix {

MDIFrmMain::MDIFrmMain(App& app, QWidget* parent) : QMainWindow(parent), MdiArea(new QMdiArea(this)), app_(app) {
    setWindowTitle(QString::fromStdString(kAppTitle));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    setCentralWidget(MdiArea);
    // A window reaching beyond the workspace stays within reach.
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    connect(mnuExit, &QAction::triggered, this, &MDIFrmMain::Exit_Click);
    // The client area below the menu bar is 15240 x 8610 twips.
    resize(Px(15240), Px(8610) + menuBar()->sizeHint().height());
}

void MDIFrmMain::LoadAndShow(ScanProgress& scanProgress) {
    MDIForm_Load(scanProgress);
    if (app_.io.programEnd.Ended()) return;
    show();
}

void MDIFrmMain::MDIForm_Load(ScanProgress& scanProgress) {
    // Declined demo mode: the close handler sees QuitNoAsk and ends the program.
    if (MainWindowLoad(app_, scanProgress) == LoadResult::DemoDeclined) close();
}

void MDIFrmMain::MDIForm_QueryUnload(bool& Cancel) {
    if (app_.state.startup.QuitNoAsk) {
        app_.io.programEnd.EndNow();
        return;
    }
    if (AskAndExit(app_) == ExitResult::Declined) Cancel = true;
}

void MDIFrmMain::Exit_Click() { AskAndExit(app_); }

void MDIFrmMain::closeEvent(QCloseEvent* event) {
    bool Cancel = false;
    MDIForm_QueryUnload(Cancel);
    // Past the question the close would go on to the child windows, and the device list always
    // refuses it: so the window goes only together with the program.
    event->setAccepted(!Cancel && app_.io.programEnd.Ended());
}

}  // namespace orvix
