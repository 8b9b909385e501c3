#include "ui/startup/FrmSelect.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>

#include "core/common/platform.h"
#include "core/common/types.h"
#include "core/startup/app.h"
#include "core/startup/exit_request.h"

#include "ui/common/qt_controls.h"
#include "ui/common/qt_font.h"
#include "ui/common/twips.h"

namespace orvix {

namespace fs = std::filesystem;

namespace {

// The loops over kListEntries index DevIdList without a check of their own.
static_assert(FrmSelect::kListEntries <= kDevCount);

const std::string kIdsNotDifferent = "All ID must be different!";

// Items "0".."32": the item index is the ID.
QStringList IdItems() {
    QStringList items;
    for (int id = 0; id <= kMaxDevId; ++id) items << QString::number(id);
    return items;
}

// "NONE", "COM 1".."COM 32": the item index is the port number.
QStringList PortItems() {
    QStringList items{QStringLiteral("NONE")};
    for (int port = 1; port <= kMaxCommPort; ++port) items << QStringLiteral("COM %1").arg(port);
    return items;
}

void Place(QWidget& w, int left, int top, int width, int height) {
    w.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// Combos and labels: the toolkit gives the height.
void Place(QWidget& w, int left, int top, int width) {
    w.setGeometry(Px(left), Px(top), Px(width), w.sizeHint().height());
}

// The button is in no layout, so adjustSize() has to make it large enough for its caption.
QRadioButton* NewOption(const char* caption, QWidget* frame, int left, int top) {
    auto* option = new QRadioButton(QString::fromLatin1(caption), frame);
    option->adjustSize();
    option->move(Px(left), Px(top));
    return option;
}

// One row of the connection-kind table, by Option1 index.
struct ConnectionKind {
    bool oneDevice;  // Frame2 and Combo2 enabled
    bool useIdList10;
    bool useIdList20;
    bool multiDevice;
    // Outer width, borders included; SetFormWidth takes them off.
    int widthTwips;
};

constexpr ConnectionKind kKinds[] = {
    {true, false, false, false, FrmSelect::kWidthLeft},   // 0 "with one device"
    {false, false, true, true, FrmSelect::kWidthTwenty},  // 1 "with 2 or max 20 device"
    {false, true, false, true, FrmSelect::kWidthTen},     // 2 "with 2 or max 10 device"
    {false, false, false, true, FrmSelect::kWidthLeft},   // 3 "with more device"
};
// Option1_Click uses the button's index as the row number, so each button needs its row.
static_assert(std::size(kKinds) == std::tuple_size_v<decltype(FrmSelect::Option1)>);

}  // namespace

FrmSelect::FrmSelect(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    UseWindowFont(*this);
    setWindowTitle(QStringLiteral("Select"));
    // Fixed tool-window border: a title and a close box, no minimize or maximize, no task bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    WireEvents();
    SetFormWidth(kWidthLeft);
    Form_Load();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void FrmSelect::BuildControls() {
    Frame5 = new QGroupBox(QStringLiteral("Communication Port"), this);
    Place(*Frame5, 120, 120, 2535, 735);
    Option2[0] = NewOption("USB", Frame5, 120, 360);
    Option2[1] = NewOption("RS485", Frame5, 1320, 360);

    Frame1 = new QGroupBox(QStringLiteral("Connection"), this);
    Place(*Frame1, 120, 960, 2535, 1815);
    Option1[0] = NewOption("with one device", Frame1, 120, 360);
    // Index 2 is placed above index 1, so the buttons read 0, 2, 1, 3 from top to bottom.
    Option1[2] = NewOption("with 2 or max 10 device", Frame1, 120, 720);
    Option1[1] = NewOption("with 2 or max 20 device", Frame1, 120, 1080);
    Option1[3] = NewOption("with more device", Frame1, 120, 1440);

    Frame2 = new QGroupBox(QStringLiteral("ID Select"), this);
    Place(*Frame2, 120, 2880, 2535, 735);
    Combo2 = new QComboBox(Frame2);
    Place(*Combo2, 1200, 240, 1215);

    Frame3 = new QGroupBox(QStringLiteral("COM Select"), this);
    Place(*Frame3, 120, 3720, 2535, 735);
    Combo1 = new QComboBox(Frame3);
    Place(*Combo1, 1200, 240, 1215);
    FillList(*Combo1, PortItems());

    Command1[1] = new QPushButton(QStringLiteral("Exit"), this);
    Place(*Command1[1], 120, 4680, 1215, 495);
    Command1[0] = new QPushButton(QStringLiteral(">>"), this);
    Place(*Command1[0], 1440, 4680, 1215, 495);
    // No default button: Enter in the dialog does not close it.
    for (QPushButton* b : Command1) b->setAutoDefault(false);

    const int frameLeft[] = {2760, 5160};
    for (std::size_t f = 0; f < Frame4.size(); ++f) {
        Frame4[f] = new QGroupBox(QStringLiteral("Set device ID"), this);
        Place(*Frame4[f], frameLeft[f], 120, 2295, 4335);
    }
    // Ten rows a frame, 360 twips apart: i = 13 goes to Frame4[1], row 3, at top 360 + 360 * 3 =
    // 1440, with the caption "Device14 with ID:".
    for (int i = 0; i < kListEntries; ++i) {
        QGroupBox* frame = Frame4[static_cast<std::size_t>(i / 10)];
        const int top = 360 + 360 * (i % 10);
        Label1[i] = new QLabel(QStringLiteral("Device%1 with ID:").arg(i + 1), frame);
        // From i = 9 the caption has a two-digit number and needs the wider label.
        Place(*Label1[i], 120, top, i >= 9 ? 1335 : 1215);
        Combo3[i] = new QComboBox(frame);
        Place(*Combo3[i], 1440, top, 735);
    }
}

void FrmSelect::WireEvents() {
    for (int k = 0; k < static_cast<int>(Option2.size()); ++k)
        OnOptionClick(*Option2[k], [this, k] { Option2_Click(k); });
    for (int k = 0; k < static_cast<int>(Option1.size()); ++k)
        OnOptionClick(*Option1[k], [this, k] { Option1_Click(k); });
    OnListClick(*Combo2, [this] { Combo2_Click(); });
    for (int i = 0; i < kListEntries; ++i) OnListClick(*Combo3[i], [this, i] { Combo3_Click(i); });
    OnListClick(*Combo1, [this] { Combo1_Click(); });
    for (int k = 0; k < static_cast<int>(Command1.size()); ++k)
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
}

void FrmSelect::Form_Load() {
    SelectState& sel = app_.state.select;
    const fs::path& appPath = app_.state.startup.AppPath;

    // Exchange failures stay silent until the first control window opens.
    app_.state.link.ShowCommErrors = false;

    const TenDevRead tenDev = ReadTenDevCfg(appPath);
    CheckCfgResult(tenDev.result, appPath / kTenDevFileName);
    // The list must be in the state before the loop: setting Combo3[i] runs Combo3_Click, which
    // writes DevIdList[i] back.
    sel.DevIdList = tenDev.DevIdList;
    for (int i = 0; i < kListEntries; ++i) {
        FillList(*Combo3[i], IdItems());
        SetListIndex(*Combo3[i], ListIdItem(sel.DevIdList[i]));  // a stored 0 becomes 1
    }

    FillList(*Combo2, IdItems());
    // No radio button is checked yet, so Combo2_Click lets index 0 stand here and does not raise
    // it to 1.
    SetListIndex(*Combo2, 0);
    sel.SelectedId = 0;

    SelectOption(*Option1[0]);
    sel.MultiDevice = false;

    const InitCfgRead init = ReadInitCfg(appPath);
    CheckCfgResult(init.result, appPath / kInitCfgFileName);
    // Stored before the port list is set, because Combo1_Click writes this same record back to the
    // file.
    sel.InitCfg = init.InitCfg;
    SetListIndex(*Combo1, CommPortItem(sel.InitCfg.CommPort));  // rewrites init.cfg

    SelectOption(*Option2[0]);
    Frame2->setEnabled(false);
    Frame1->setEnabled(false);
    SelectOption(*Option1[0]);

    sel.AskOnSelectExit = true;
}

void FrmSelect::Option2_Click(int Index) {
    if (Index == 0) {  // "USB"
        SelectOption(*Option1[0]);
        // Option2[1] is no longer checked at this point, so Combo2_Click accepts 0 and stores it
        // as SelectedId.
        if (Combo2->currentIndex() != 0) SetListIndex(*Combo2, 0);
        // Disabled after the nested selection, which enables the ID frame: on USB the one device
        // always has ID 0, whichever kind was chosen before.
        Frame2->setEnabled(false);
        Frame1->setEnabled(false);
    } else if (Index == 1) {  // "RS485": a single device has an ID of at least 1
        Frame1->setEnabled(true);
        Frame2->setEnabled(true);
        // Coming from USB the ID is still 0; this moves it to 1, and Combo2_Click stores 1 as
        // SelectedId.
        if (Option1[0]->isChecked() && Combo2->currentIndex() == 0) SetListIndex(*Combo2, 1);
    }
}

void FrmSelect::Option1_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(std::size(kKinds))) return;
    const ConnectionKind& kind = kKinds[Index];
    SelectState& sel = app_.state.select;
    Frame2->setEnabled(kind.oneDevice);
    Combo2->setEnabled(kind.oneDevice);
    // Kind 3 sets neither list flag, only MultiDevice; kind 0 clears all three.
    sel.UseIdList10 = kind.useIdList10;
    sel.UseIdList20 = kind.useIdList20;
    sel.MultiDevice = kind.multiDevice;
    SetFormWidth(kind.widthTwips);
}

void FrmSelect::Combo2_Click() {
    if (Option1[0]->isChecked() && Option2[1]->isChecked() && Combo2->currentIndex() == 0) SetListIndex(*Combo2, 1);
    app_.state.select.SelectedId = Combo2->currentIndex();
}

void FrmSelect::Combo3_Click(int Index) {
    if (Index < 0 || Index >= kListEntries) return;
    QComboBox& combo = *Combo3[Index];
    // ID 0 is not accepted in the list either. Several stored zeros therefore all turn into 1, and
    // ">>" refuses them as duplicates when they lie in the rows it compares.
    if (combo.currentIndex() == 0) SetListIndex(combo, 1);
    app_.state.select.DevIdList[Index] = static_cast<std::int16_t>(combo.currentIndex());
}

void FrmSelect::Combo1_Click() {
    SelectState& sel = app_.state.select;
    const fs::path& appPath = app_.state.startup.AppPath;
    sel.InitCfg.CommPort = static_cast<std::int16_t>(Combo1->currentIndex());
    // Written at once and not at ">>", so a port chosen before "Exit" is kept as well.
    CheckCfgResult(WriteInitCfg(appPath, sel.InitCfg), appPath / kInitCfgFileName);
}

void FrmSelect::Command1_Click(int Index) {
    SelectState& sel = app_.state.select;
    if (Index == 0) {  // ">>"
        if ((Option1[2]->isChecked() && !AllIdsDifferent10()) || (Option1[1]->isChecked() && !AllIdsDifferent20())) {
            app_.io.prompter.Show(kIdsNotDifferent, kAppTitle, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
            return;
        }
        sel.AskOnSelectExit = false;
        const fs::path& appPath = app_.state.startup.AppPath;
        CheckCfgResult(WriteTenDevCfg(appPath, sel.DevIdList), appPath / kTenDevFileName);
        close();
    } else if (Index == 1) {  // "Exit": the close asks the question
        sel.AskOnSelectExit = true;
        close();
    }
}

void FrmSelect::Form_QueryUnload(bool& Cancel) {
    SelectState& sel = app_.state.select;
    if (sel.AskOnSelectExit) {
        const MsgAnswer answer =
            app_.io.prompter.Show(kAreYouSure, kExitTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes);
        if (answer == MsgAnswer::Yes)
            app_.io.programEnd.EndNow();
        else
            Cancel = true;
    }
    sel.AskOnSelectExit = true;
}

bool FrmSelect::AllIdsDifferent10() const { return AllIdsDifferent(10); }
bool FrmSelect::AllIdsDifferent20() const { return AllIdsDifferent(20); }

// Compares the selections in the boxes pair by pair, the index being the ID; 20 rows take at most
// 20 * 19 / 2 = 190 comparisons.
bool FrmSelect::AllIdsDifferent(int count) const {
    if (count > kListEntries) count = kListEntries;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (Combo3[i]->currentIndex() == Combo3[j]->currentIndex()) return false;
    return true;
}

// The base version would end the dialog without passing through this closeEvent. There is no loop
// between the two, as closeEvent finishes with done(), which does not call reject().
void FrmSelect::reject() { close(); }

// The flag is read before Form_QueryUnload, which sets it back to true; read afterwards, ">>"
// would come out as Rejected.
void FrmSelect::closeEvent(QCloseEvent* event) {
    // Only the close that ">>" starts comes here without the question.
    const bool accepted = !app_.state.select.AskOnSelectExit;
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // A real program end never returns; a test's does, and the caller sees Rejected and Ended().
    done(accepted ? Accepted : Rejected);
}

void FrmSelect::SetFormWidth(int twips) {
    formWidth_ = twips;
    // Qt sizes the client area, so the borders, 7600 - 7515 = 85 twips, come off the outer width.
    // kWidthLeft gives 2805 - 85 = 2720, which ends just left of the first ID frame at 2760 and so
    // hides it.
    setFixedSize(Px(twips - kBorderTwips), Px(kClientHeight));
}

void FrmSelect::CheckCfgResult(CfgResult result, const fs::path& file) {
    // The flag is not reset, so a failed read in Form_Load also silences later failed writes, of
    // either file.
    if (result == CfgResult::Ok || cfgFailureReported_) return;
    cfgFailureReported_ = true;
    app_.io.prompter.Show("Cannot write the configuration file " + file.string() +
                              ".\nThe connection settings of this run will not be kept.",
                          kAppTitle, MsgIcon::Exclamation, MsgButtons::Ok, MsgAnswer::Ok);
}

}  // namespace orvix
