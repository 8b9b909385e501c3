// The main window: the frame of the device list and the control windows, with the menu
// File > Exit. Its load finds the devices; closing it, or File > Exit, ends the program.
#pragma once

#include <QMainWindow>

#include "core/link/bus_scan.h"

class QAction;
class QCloseEvent;
class QMdiArea;
class QMenu;

namespace orvix {

class App;
class MDIFrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit MDIFrmMain(App& app, QWidget* parent = nullptr);

    // Shows the window: its load runs first, and a load that ends the program shows nothing.
    void LoadAndShow(ScanProgress& scanProgress);

    void MDIForm_Load(ScanProgress& scanProgress);
    // Every close of the window; Cancel keeps it open.
    void MDIForm_QueryUnload(bool& Cancel);
    void Exit_Click();

    QMdiArea* MdiArea;
    QMenu* mnuFile;
    QAction* mnuExit;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
};

}  // namespace orvix
