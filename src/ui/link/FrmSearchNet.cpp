/*
 * Shows the found devices in a one-column grid and opens the one that is double-clicked. The
 * window owns the widgets, while list_ is handed the window and does the loading, naming and
 * opening. Form_Load has to follow construction: it loads the list, makes the rows and starts the
 * timer whose tick later runs the name pass. The close box does not end the window but switches it
 * between minimized and normal.
 */
#include "ui/link/FrmSearchNet.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>

#include "core/common/code_page.h"
#include "core/startup/app.h"

#include "ui/common/qt_font.h"
#include "ui/common/twips.h"
#include "ui/startup/MDIFrmMain.h"
#include "ui/window/control_windows.h"

namespace orvix {

namespace {

// In twips: 1935 / 15 = 129 pixels, the same as the grid's own width.
constexpr int kGridColumnWidth = 1935;

QRect TwipsRect(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

QLabel* MakeLabel(QWidget* parent, const char* caption, QRect where) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setGeometry(where);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

FrmSearchNet::FrmSearchNet(App& app, ControlWindows* windows, DeviceList::Pause pause, QWidget* parent)
    : QWidget(parent),
      Label3(MakeLabel(this, "Name & ID Device", TwipsRect(120, 120, 1935, 255))),
      MSFlexGrid1(new QTableWidget(this)),
      Label1(MakeLabel(this, "Please wait, searcing device......", TwipsRect(120, 8160, 1875, 495))),
      Label2(MakeLabel(this, "Please wait, Loading controls ......", TwipsRect(120, 8160, 1905, 495))),
      Timer1(new QTimer(this)),
      app_(app),
      windows_(windows),
      list_(app, *this, std::move(pause), windows) {
    UseWindowFont(*this);
    setWindowTitle(QStringLiteral(" List ID"));
    setFixedSize(Px(2145), Px(8745));

    MSFlexGrid1->setGeometry(TwipsRect(120, 360, 1935, 7695));
    MSFlexGrid1->setColumnCount(1);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setToolTip(QStringLiteral("Double Click to edit parameters"));
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MSFlexGrid1_DblClick(); });

    connect(Timer1, &QTimer::timeout, this, &FrmSearchNet::Timer1_Timer);
    if (windows_) {
        windows_->SetDeviceList(this);
        // Should the control windows go first, the list drops its host rather than keep a pointer
        // to a destroyed object.
        connect(windows, &QObject::destroyed, this, [this] { list_.SetHost(nullptr); });
    }
}

// The link's failure sink points into this window's list_, so it is cleared before that member
// dies. The device list entry is withdrawn only while it still names this window, which leaves
// another window's entry alone.
FrmSearchNet::~FrmSearchNet() {
    app_.link.SetFailureSink(nullptr);
    if (windows_ && windows_->DeviceList() == this) windows_->SetDeviceList(nullptr);
}

void FrmSearchNet::Form_Load() {
    list_.Load();
    app_.link.SetFailureSink(&list_);
    // Label1 and Label2 lie on the same spot below the grid. Hiding Label2 leaves the search text
    // readable there until the name pass completes.
    Label2->hide();
    Timer1->start(kNamePassDelayMs);

    // LastFound is an index, so the count is one more: 4 gives 5 rows, -1 gives none. The clamp
    // holds the result within 0..kDevCount.
    const int rows = std::clamp(app_.state.devices.LastFound + 1, 0, kDevCount);
    MSFlexGrid1->setRowCount(rows);
    MSFlexGrid1->setColumnCount(1);
    MSFlexGrid1->setColumnWidth(0, Px(kGridColumnWidth));
    for (int r = 0; r < rows; ++r) MSFlexGrid1->setItem(r, 0, new QTableWidgetItem());
    if (rows > 0) MSFlexGrid1->setCurrentCell(0, 0);
    RepaintGrid();
}

void FrmSearchNet::Timer1_Timer() {
    // A tick inside another exchange (a probe and a failure's box let timers run) would take that
    // exchange's answer, or open a second box over the first.
    if (app_.state.link.ExchangeInProgress) return;
    // The timer repeats, so a tick turned away above is tried again at the next one. Once a pass
    // has run the timer stops whatever the result, and an incomplete pass leaves Label1 showing.
    const bool completed = list_.NamePass(MSFlexGrid1->rowCount());
    Timer1->stop();
    if (completed) Label1->hide();
}

void FrmSearchNet::MSFlexGrid1_DblClick() {
    int row = MSFlexGrid1->currentRow();
    // The row goes by reference, so a change made to it stays in this local and does not move the
    // grid's selection.
    OpenDevice(row);
}

void FrmSearchNet::OpenDevice(int& row) { list_.OpenDevice(row); }

// Inside an MDI area the sub-window carries the frame, so minimizing and restoring must act on it;
// otherwise the window is its own frame.
QWidget* FrmSearchNet::Frame() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

void FrmSearchNet::Form_QueryUnload(bool& Cancel) {
    // Set on every path, so closeEvent ignores the event and the window lives on.
    Cancel = true;
    QWidget* frame = Frame();
    if (frame->isMinimized() || frame->isMaximized())
        frame->showNormal();
    else
        frame->showMinimized();
}

void FrmSearchNet::closeEvent(QCloseEvent* event) {
    bool Cancel = false;
    Form_QueryUnload(Cancel);
    event->setAccepted(!Cancel);
}

void FrmSearchNet::SetRowText(int row, const std::string& text) {
    // A row the grid does not have is ignored; before Form_Load sets the row count that means
    // every row.
    if (row < 0 || row >= MSFlexGrid1->rowCount()) return;
    QTableWidgetItem* item = MSFlexGrid1->item(row, 0);
    if (!item) {
        item = new QTableWidgetItem();
        MSFlexGrid1->setItem(row, 0, item);
    }
    item->setText(QString::fromStdString(Cp1252DisplayText(text)));
}

// The cells are drawn on the viewport. repaint() draws at once, so new texts show even if the
// caller does not return to the event loop.
void FrmSearchNet::RepaintGrid() { MSFlexGrid1->viewport()->repaint(); }

void FrmSearchNet::ShowLoadingLabel() {
    Label2->show();
    Label2->repaint();
}

void FrmSearchNet::HideLoadingLabel() {
    Label2->hide();
    Label2->repaint();
}

void FrmSearchNet::SetBusyPointer(bool busy) {
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void FrmSearchNet::ReturnFocus() {
    // The sub-window is activated before the grid takes the focus, so that the keys go to the grid
    // in the active window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    MSFlexGrid1->setFocus();
}

FrmSearchNet* ShowFrmSearchNet(App& app, QMdiArea& area, ControlWindows* windows, DeviceList::Pause pause) {
    // Made without a parent; addSubWindow below hands it to a sub-window owned by the area, so
    // callers must not delete the returned pointer.
    auto* list = new FrmSearchNet(app, windows, std::move(pause));
    list->Form_Load();
    // A fixed tool-window frame with a close box only.
    QMdiSubWindow* sub =
        area.addSubWindow(list, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->show();
    return list;
}

FrmSearchNet* ShowFrmSearchNet(App& app, MDIFrmMain& mainWindow) {
    // Owned by the main window, whose area (and every window in it) goes before it.
    auto* windows = new ControlWindows(app, mainWindow.MdiArea, nullptr, &mainWindow);
    return ShowFrmSearchNet(app, *mainWindow.MdiArea, windows);
}

}  // namespace orvix
