// The start-up window: shown first, it runs the start-up sequence two seconds after its load and
// shows the bus scan's progress while the main window loads.
#pragma once

#include <string>

#include <QSize>
#include <QWidget>

#include "core/link/bus_scan.h"

class QLabel;
class QTimer;

namespace orvix {

class App;
class MDIFrmMain;

// The scan's progress in a label, repainted at once: the scan runs inside one event handler.
class LabelProgress final : public ScanProgress {
public:
    explicit LabelProgress(QLabel* label) : label_(label) {}
    void SetVisible(bool visible) override;
    void SetText(const std::string& text) override;
    // The progress figure is shown with the user's decimal separator.
    std::string DecimalSeparator() const override;

private:
    QLabel* label_;
};

// The primary screen's size in pixels.
QSize ScreenSizePixels();

class frmSplash : public QWidget {
    Q_OBJECT

public:
    // `mainWindow` is shown (and so loaded) by the start-up sequence.
    frmSplash(App& app, MDIFrmMain& mainWindow, QWidget* parent = nullptr);

    // The program's first code; `screenPixels` is the display the warning is about.
    void Form_Load(QSize screenPixels);
    // The start-up sequence, once.
    void Timer1_Timer();

    ScanProgress& Label2Progress() { return label2Progress_; }

    QLabel* Label3;
    QLabel* Label20;
    QLabel* Label4;
    QLabel* Label2;  // the bus scan's progress
    QLabel* Label1;
    QTimer* Timer1;

private:
    // The device list opens here, as a child of the main window, once it exists.
    void ShowDeviceList();

    App& app_;
    MDIFrmMain& mainWindow_;
    LabelProgress label2Progress_;
};

}  // namespace orvix
