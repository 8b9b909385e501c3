// The device list: a narrow child window of the main window with one row per listed device. A
// second after its load it reads each device's name and image; a double click on a row opens the
// device's control window. It cannot be closed, only minimized, and lives as long as the program.
#pragma once

#include <string>

#include <QPointer>
#include <QWidget>

#include "core/link/device_list.h"

class QCloseEvent;
class QLabel;
class QMdiArea;
class QTableWidget;
class QTimer;

namespace orvix {

class App;
class ControlWindows;
class MDIFrmMain;

class FrmSearchNet : public QWidget, public DeviceListWindow {
    Q_OBJECT

public:
    // `windows` hosts the control windows the list opens (none: an opening stops at its reserved
    // slot and releases it). An empty `pause` sleeps the thread between devices.
    FrmSearchNet(App& app, ControlWindows* windows, DeviceList::Pause pause = {}, QWidget* parent = nullptr);
    ~FrmSearchNet() override;

    void Form_Load();
    void Timer1_Timer();
    // Every close of the window; it is always cancelled.
    void Form_QueryUnload(bool& Cancel);
    void MSFlexGrid1_DblClick();

    // What the procedures and the control windows write on the list.
    void SetRowText(int row, const std::string& text) override;
    void HideLoadingLabel() override;
    void ReturnFocus() override;
    void RepaintGrid() override;
    void ShowLoadingLabel() override;
    void SetBusyPointer(bool busy) override;

    QLabel* Label3;  // the column heading, index 7 of its control array
    QTableWidget* MSFlexGrid1;
    QLabel* Label1;
    QLabel* Label2;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenDevice(int& row);
    // The widget that carries the window's frame: the MDI child around the list, or the list.
    QWidget* Frame();

    App& app_;
    QPointer<ControlWindows> windows_;
    DeviceList list_;
};

// Creates the list as a child window of `area` and shows it; its load runs first.
FrmSearchNet* ShowFrmSearchNet(App& app, QMdiArea& area, ControlWindows* windows, DeviceList::Pause pause = {});
// The same in the main window's area, with the owner of the control windows the list opens.
FrmSearchNet* ShowFrmSearchNet(App& app, MDIFrmMain& mainWindow);

}  // namespace orvix
