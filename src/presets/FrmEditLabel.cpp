#include "presets/FrmEditLabel.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <string>
#include <string_view>

#include "common/platform.h"
#include "common/qt_font.h"
#include "common/twips.h"
#include "params/channel_names.h"
#include "presets/lock_state.h"
#include "startup/app.h"
#include "window/FrmCtrl.h"
#include "window/click_label.h"

namespace orvix {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

const std::string kAreYouSure = "               Are you sure ? ";
const std::string kEditNamesTitle = "Edit Names";

struct NameCaption {
    std::string_view text;
    int r, g, b;
};
constexpr std::array<NameCaption, kChannelCount> kCaptions = {{
    {"In A", 255, 0, 0},   {"In B", 0, 0, 255},   {"Out1", 255, 0, 255}, {"Out2", 255, 0, 0},
    {"Out3", 0, 192, 192}, {"Out4", 0, 255, 0},   {"Out5", 0, 0, 192},   {"Out6", 255, 128, 0},
}};

// Rows of caption and box, top to bottom in channel order, then the two buttons.
constexpr int kRowTop = 120;
constexpr int kRowStep = 375;
constexpr int kRowHeight = 285;
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 855;
constexpr int kBoxLeft = 1080;
constexpr int kBoxWidth = 1215;
constexpr int kButtonTop = 3240;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;

void Place(QWidget& w, int left, int top, int width, int height) {
    w.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

} // namespace

FrmEditLabel::FrmEditLabel(App& app, FrmCtrl& frm, QWidget* parent)
    : QDialog(parent), app_(app), frm_(frm) {
    UseWindowFont(*this);
    setWindowTitle(QStringLiteral("Orvix-A Edit Names"));
    // Fixed tool-window border: a title and a close box, no minimize or maximize, no task bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    BuildControls();
    Form_Load();
    // Built afresh at each opening, so it takes the device's lock state here.
    ApplyLockStateToNames(app_, *this);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void FrmEditLabel::BuildControls() {
    for (ChannelIndex i = 0; i < kChannelCount; ++i) {
        const NameCaption& c = kCaptions[At(i)];
        const int top = kRowTop + kRowStep * i;
        auto* label = new QLabel(QString::fromLatin1(c.text.data(), static_cast<int>(c.text.size())), this);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
        label->setPalette(lp);
        Place(*label, kLabelLeft, top, kLabelWidth, kRowHeight);
        Label3[At(i)] = label;

        auto* box = new QLineEdit(this);
        box->setMaxLength(kNameLength);
        Place(*box, kBoxLeft, top, kBoxWidth, kRowHeight);
        if (IsInputChannel(i)) {
            // The inputs' names are shown but not edited.
            box->setReadOnly(true);
            QPalette bp = box->palette();
            bp.setColor(QPalette::Base, bp.color(QPalette::Button));
            box->setPalette(bp);
        }
        Text1[At(i)] = box;
    }
    Command1[0] = new QPushButton(QStringLiteral("OK"), this);
    Place(*Command1[0], kLabelLeft, kButtonTop, kButtonWidth, kButtonHeight);
    Command1[1] = new QPushButton(QStringLiteral("Cancel"), this);
    Place(*Command1[1], kClientWidth - kLabelLeft - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
    for (int k = 0; k < static_cast<int>(Command1.size()); ++k) {
        Command1[At(k)]->setAutoDefault(false);
        connect(Command1[At(k)], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    }
}

void FrmEditLabel::Form_Load() {
    const ChannelNames shown = ShownChannelNames(frm_);
    for (ChannelIndex i = 0; i < kChannelCount; ++i) {
        Text1[At(i)]->setText(QString::fromStdString(shown[At(i)]));
        Text1[At(i)]->update();
    }
}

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
    if (app_.io.prompter.Show(kAreYouSure, kEditNamesTitle, MsgIcon::None, MsgButtons::YesNo,
                              MsgAnswer::Yes) != MsgAnswer::Yes)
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

} // namespace orvix
