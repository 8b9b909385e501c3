/*
 * Shows the channel names in a column of boxes and, once the user confirms, hands the edited set
 * back to the control window. The constructor builds the controls, fills the boxes from the window
 * and only then applies the lock state, which works on finished controls. On OK, Names gathers the
 * texts of the boxes and ApplyChannelNames takes them from there. Cancel leaves through reject
 * without reading the boxes.
 */
#include "ui/presets/FrmEditLabel.h"

#include <string>
#include <string_view>

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "core/common/index.h"
#include "core/common/platform.h"
#include "core/startup/app.h"
#include "core/window/ctrl_texts.h"

#include "ui/common/qt_text.h"
#include "ui/params/channel_names.h"
#include "ui/presets/lock_state.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"

namespace orvix {

using dialogs::Place;

namespace {

const std::string kEditNamesTitle = "Edit Names";

struct NameCaption {
    std::string_view text;
    int r, g, b;
};
// One entry for each channel, in channel order, because BuildControls picks the caption by channel
// index. The captions are fixed; the names a user gives appear only in the boxes.
constexpr std::array<NameCaption, kChannelCount> kCaptions = {{
    {"In A", 255, 0, 0},
    {"In B", 0, 0, 255},
    {"Out1", 255, 0, 255},
    {"Out2", 255, 0, 0},
    {"Out3", 0, 192, 192},
    {"Out4", 0, 255, 0},
    {"Out5", 0, 0, 192},
    {"Out6", 255, 128, 0},
}};

// Rows of caption and box, top to bottom in channel order, then the two buttons.
constexpr int kRowTop = 120;
// The last row, channel 7, starts at 120 + 7 * 375 = 2745 and ends at 3030, above the buttons at
// 3240. A larger step or height has to keep clear of them.
constexpr int kRowStep = 375;
constexpr int kRowHeight = 285;
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 855;
constexpr int kBoxLeft = 1080;
constexpr int kBoxWidth = 1215;
constexpr int kButtonTop = 3240;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;

}  // namespace

FrmEditLabel::FrmEditLabel(App& app, FrmCtrl& frm, QWidget* parent)
    : CtrlDialog(app, frm, parent, QStringLiteral("Orvix-A Edit Names"), kClientWidth, kClientHeight) {
    BuildControls();
    Form_Load();
    // Built afresh at each opening, so it takes the device's lock state here.
    ApplyLockStateToNames(app_, *this);
    dialogs::CentreOnScreen(*this);
}

void FrmEditLabel::BuildControls() {
    for (ChannelIndex i = 0; i < kChannelCount; ++i) {
        const NameCaption& c = kCaptions[At(i)];
        const int top = kRowTop + kRowStep * i;
        auto* label = new QLabel(Q(c.text), this);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
        label->setPalette(lp);
        Place(*label, kLabelLeft, top, kLabelWidth, kRowHeight);
        Label3[At(i)] = label;

        auto* box = new QLineEdit(this);
        // The limit holds for setText as well, so a longer name coming from the window is cut to
        // kNameLength characters when Form_Load fills the box.
        box->setMaxLength(kNameLength);
        Place(*box, kBoxLeft, top, kBoxWidth, kRowHeight);
        if (IsInputChannel(i)) {
            // The inputs' names are shown but not edited.
            box->setReadOnly(true);
            QPalette bp = box->palette();
            // A read-only box keeps its normal background in Qt, so it is given the button colour
            // to look different from the editable ones.
            bp.setColor(QPalette::Base, bp.color(QPalette::Button));
            box->setPalette(bp);
        }
        Text1[At(i)] = box;
    }
    Command1[0] = new QPushButton(QStringLiteral("OK"), this);
    Place(*Command1[0], kLabelLeft, kButtonTop, kButtonWidth, kButtonHeight);
    Command1[1] = new QPushButton(QStringLiteral("Cancel"), this);
    // Mirrors the left margin on the right: 2490 - 120 - 1095 = 1275, which leaves 60 twips after
    // the OK button's end at 1215.
    Place(*Command1[1], kClientWidth - kLabelLeft - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    dialogs::WireButtons(*this, Command1, [this](int k) { Command1_Click(k); });
}

void FrmEditLabel::Form_Load() {
    const ChannelNames shown = ShownChannelNames(frm_);
    for (ChannelIndex i = 0; i < kChannelCount; ++i) {
        Text1[At(i)]->setText(QString::fromStdString(shown[At(i)]));
        Text1[At(i)]->update();
    }
}

// Returns all channels, the read-only inputs included, so the set is complete. The texts are
// converted to UTF-8.
ChannelNames FrmEditLabel::Names() const {
    ChannelNames names;
    for (ChannelIndex i = 0; i < kChannelCount; ++i) names[At(i)] = Text1[At(i)]->text().toStdString();
    return names;
}

void FrmEditLabel::Command1_Click(int Index) {
    if (Index == 1) {
        reject();
        return;
    }
    if (Index != 0) return;
    // Any answer but Yes returns to the open dialog with the typed names still in the boxes.
    if (app_.io.prompter.Show(ctrl::kAreYouSure, kEditNamesTitle, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes) !=
        MsgAnswer::Yes)
        return;
    // A failed name request closes the control window inside the apply; the dialog closes too.
    ApplyChannelNames(app_, frm_, Names());
    accept();
}

void ShowFrmEditLabel(App& app, FrmCtrl& frm) {
    if (frm.IsClosed()) return;
    // A fresh dialog each time: its boxes hold the names of the window it was opened for.
    FrmEditLabel dialog(app, frm, frm.window());
    dialog.exec();
}

}  // namespace orvix
