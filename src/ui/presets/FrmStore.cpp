#include "ui/presets/FrmStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include "core/common/code_page.h"
#include "core/common/platform.h"
#include "core/presets/preset_store.h"
#include "core/startup/app.h"
#include "core/window/ctrl_texts.h"

#include "ui/common/wait_paints.h"
#include "ui/presets/busy_pointer.h"
#include "ui/presets/preset_dialogs.h"
#include "ui/window/FrmCtrl.h"

namespace orvix {

using dialogs::Place;

namespace {

const std::string kStoreTitle = "Store Preset";

// The length of the bar's filled part in pixels, as the style draws it; -1 at the minimum, where
// no filled part is drawn (above it one is, even of no length).
int DrawnLength(const QProgressBar& bar) {
    if (bar.value() <= bar.minimum()) return -1;
    QStyleOptionProgressBar opt;
    opt.initFrom(&bar);
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.progress = bar.value();
    opt.textVisible = bar.isTextVisible();
    opt.text = bar.text();
    opt.textAlignment = bar.alignment();
    if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    const QRect contents = bar.style()->subElementRect(QStyle::SE_ProgressBarContents, &opt, &bar);
    const qint64 steps = qint64(bar.maximum()) - bar.minimum();
    if (steps <= 0) return 0;
    return static_cast<int>((qint64(bar.value()) - bar.minimum()) * contents.width() / steps);
}

// One more request went through. The bar is painted only when its filled part grows, and then
// while the next request waits for its reply (the exchange runs the waiting paints), so that its
// paints cost no time beyond the line's.
void AdvanceProgress(QProgressBar& bar) {
    const int before = DrawnLength(bar);
    bar.setValue(bar.value() + 1);
    if (DrawnLength(bar) != before) bar.update();
}

}  // namespace

FrmStore::FrmStore(App& app, FrmCtrl& frm, QWidget* parent)
    : CtrlDialog(app, frm, parent, QStringLiteral("Orvix-A Store preset"), kClientWidth, kClientHeight) {
    BuildControls();
    Form_Load();
    dialogs::CentreOnScreen(*this);
}

void FrmStore::BuildControls() {
    const PresetList presets = AddPresetList(*this, QStringLiteral("Double click to copy name"), 2835);
    Label3 = presets.Heading;
    Label1 = presets.Rows;
    List1 = presets.List;
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    Label2[1] = new QLabel(QStringLiteral("Edit Name"), this);
    Place(*Label2[1], 480, 2160, 1800, 255);
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(kNameLength);
    Place(*Text1, 480, 2420, 2835, 300);

    Label2[0] = new QLabel(QStringLiteral("Select position"), this);
    Place(*Label2[0], 480, 2820, 1800, 255);
    // A list without free text: every choice is one of the eight positions.
    Combo1 = new QComboBox(this);
    for (int p = 1; p <= kPresetCount; ++p) Combo1->addItem(QString::number(p));
    Place(*Combo1, 480, 3080, 1000, 315);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    Place(*ProgressBar1, 120, 3540, 3195, 240);

    Command1[1] = new QPushButton(QStringLiteral("Store"), this);
    Place(*Command1[1], 120, 3960, 1455, 435);
    Command1[0] = new QPushButton(QStringLiteral("Cancel"), this);
    Place(*Command1[0], 1860, 3960, 1455, 435);
    dialogs::WireButtons(*this, Command1, [this](int k) { Command1_Click(k); });
}

void FrmStore::Form_Load() {
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    FillPresetNames(app_, *List1);
    if (List1->count() == 0) return;
    List1->setCurrentRow(0);
    Text1->setText(List1->item(0)->text());
    Combo1->setCurrentIndex(0);
}

void FrmStore::List1_DblClick() {
    const int row = List1->currentRow();
    if (row < 0 || row >= List1->count() || row >= Combo1->count()) return;
    Text1->setText(List1->item(row)->text());
    Combo1->setCurrentIndex(row);
}

void FrmStore::Command1_Click(int Index) {
    if (Index == 0) {
        reject();
        return;
    }
    if (Index != 1) return;
    if (app_.io.prompter.Show(ctrl::kAreYouSure, kStoreTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No) !=
        MsgAnswer::Yes)
        return;
    {
        BusyPointer busy(this);
        const int pos = Combo1->currentIndex();
        if (pos >= 0 && pos < kPresetCount) StorePreset(pos, Utf8ToCp1252(Text1->text().toStdString()));
    }
    accept();
}

void FrmStore::StorePreset(int pos, const std::string& name) {
    if (frm_.IsClosed()) return;
    const DevSlot dev = app_.state.windows.CurrentDevSlot();
    if (!IsDevSlot(dev)) return;
    ProgressBar1->setMaximum(kProgressMax);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ProgressBar1->update();  // seen while the first request waits
    bool stored = false;
    {
        const PaintsInWaits paints(app_.link);
        stored = StorePresetInDevice(app_, dev, pos, name, [this] { AdvanceProgress(*ProgressBar1); });
    }
    SendPendingPaints();  // the last step, which no request follows
    // A failed request has closed the control window: its caption is no more to be written.
    if (!stored || frm_.IsClosed()) return;
    ShowPresetCaption(app_, frm_, dev, pos);
    ProgressBar1->hide();
}

void ShowFrmStore(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    // Owned by the main window, so that a control window closed by a failed store does not take
    // the running dialog with it.
    FrmStore dialog(app, frm, MainWindowOf(frm));
    dialog.exec();
}

}  // namespace orvix
