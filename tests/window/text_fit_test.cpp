// Every window and dialog of the program, opened as the user meets it: each label, button, check
// box, option button and frame title must show its whole text in the room its control gives it,
// measured with the font the control draws in. A text that is cut is listed with the room it
// needs and the room it has.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "core/common/tables.h"

#include "ui/common/qt_font.h"
#include "ui/link/FrmSearchNet.h"
#include "ui/presets/FrmCopyIn.h"
#include "ui/presets/FrmCopyOut.h"
#include "ui/presets/FrmEditLabel.h"
#include "ui/presets/FrmPassword.h"
#include "ui/presets/FrmRead.h"
#include "ui/presets/FrmStore.h"
#include "ui/startup/FrmSelect.h"
#include "ui/startup/MDIFrmMain.h"
#include "ui/startup/frmSplash.h"
#include "ui/window/toolbar_button.h"

#include "window/ctrl_rig.h"

namespace orvix {
namespace {

constexpr DevSlot kDev = 5;

// The room a text needs and the room its control gives it, in pixels.
struct Room {
    QSize needed;
    QSize available;
    bool Fits() const { return needed.width() <= available.width() && needed.height() <= available.height(); }
};

// Single lines are judged by width only; wrapped and multi-line texts by their height as well. A
// wrapped text is too wide only where one word is.
Room TextRoom(const QFontMetrics& fm, const QString& text, const QRect& room, int align, bool wrap) {
    if (wrap) {
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 16), align | Qt::TextWordWrap, text);
        return {need.size(), room.size()};
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int longest = 0;
    for (const QString& line : lines) longest = std::max(longest, fm.horizontalAdvance(line));
    return {QSize(longest, lines.size() > 1 ? fm.boundingRect(room, align, text).height() : 0), room.size()};
}

// Where QLabel lays out its text: inside the frame and the margin, less the indent on the aligned
// side (a framed label without an indent of its own indents by half an "x").
Room LabelRoom(const QLabel& l) {
    const QFontMetrics fm = l.fontMetrics();
    QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int indent = l.indent();
    if (indent < 0 && l.frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    const Qt::Alignment a = l.alignment();
    if (indent > 0) {
        if (a & (Qt::AlignLeft | Qt::AlignRight)) room.setWidth(room.width() - indent);
        if (a & (Qt::AlignTop | Qt::AlignBottom)) room.setHeight(room.height() - indent);
    }
    return TextRoom(fm, l.text(), room, static_cast<int>(a), l.wordWrap());
}

QStyleOptionButton ButtonOption(const QAbstractButton& b) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    if (const auto* p = qobject_cast<const QPushButton*>(&b)) {
        if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
    }
    return opt;
}

// Check boxes and option buttons draw their text beside the indicator, push buttons inside their
// bevel; the toolbar's buttons wrap theirs onto two lines.
Room ButtonRoom(const QAbstractButton& b) {
    const QFontMetrics fm = b.fontMetrics();
    if (const auto* t = qobject_cast<const ToolbarButton*>(&b))
        return TextRoom(fm, b.text(), t->CaptionRect(), Qt::AlignCenter, true);
    const QStyleOptionButton opt = ButtonOption(b);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&b)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&b)) contents = QStyle::SE_RadioButtonContents;
    const QRect room = b.style()->subElementRect(contents, &opt, &b);
    return TextRoom(fm, b.text(), room, Qt::AlignCenter, false);
}

// A frame's title stands in the top border from the left; it must end inside the frame.
Room TitleRoom(const QGroupBox& g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g.alignment();
    const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    const int needed = label.left() + g.fontMetrics().horizontalAdvance(g.title());
    return {QSize(needed, 0), QSize(g.width(), 0)};
}

// A control a layout manages gets its place only while shown; one placed by hand keeps its place
// while hidden and is judged there (the band markers, the splash's progress texts).
bool Judged(const QWidget& w, const QWidget& root) {
    if (w.isVisibleTo(&root)) return true;
    const QWidget* parent = w.parentWidget();
    if (!parent || (parent != &root && !parent->isVisibleTo(&root))) return false;
    return !parent->layout() || parent->layout()->indexOf(&w) < 0;
}

// A single line's room is its width, a wrapped or multi-line text's its width and height.
std::string Sizes(const Room& r) {
    const auto size = [&r](QSize s) {
        return std::to_string(s.width()) + (r.needed.height() ? "x" + std::to_string(s.height()) : "") + " px";
    };
    return "needs " + size(r.needed) + ", has " + size(r.available);
}

struct CutText {
    std::string where;
    Room room;
};

std::string Describe(const QWidget& w, const QString& text, const QWidget& root) {
    QString path;
    for (const QWidget* p = w.parentWidget(); p && p != &root; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p); g && !g->title().isEmpty())
            path = g->title() + QStringLiteral(" > ") + path;
    return (path + QString::fromLatin1(w.metaObject()->className()) + QStringLiteral(" \"") + text +
            QStringLiteral("\""))
        .toStdString();
}

// Every judged text control under `root` whose text does not fit.
std::vector<CutText> CutTexts(const QWidget& root) {
    std::vector<CutText> cut;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!Judged(*w, root)) continue;
        QString text;
        Room room;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            text = l->text();
            if (!text.isEmpty()) room = LabelRoom(*l);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            text = b->text();
            if (!text.isEmpty()) room = ButtonRoom(*b);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            text = g->title();
            if (!text.isEmpty()) room = TitleRoom(*g);
        }
        if (!text.isEmpty() && !room.Fits()) cut.push_back({Describe(*w, text, root), room});
    }
    return cut;
}

class TextFitTest : public test::CtrlRig {
protected:
    TextFitTest() {
        app.state.params.DevImage[kDev].SetDeviceMemory(FactoryImage);
        app.state.params.DevRec[kDev].CurrentPresetName = "Factory preset  ";
        app.state.params.DevRec[kDev].Pwd = {'1', '2', '3', '4', '5', '6'};
    }

    // One look at a window in its present state, reported under `name`; a cut text that several
    // looks at the same window find is reported once.
    void Look(const std::string& name, QWidget& root) {
        if (&root != lastRoot_) reported_.clear();
        lastRoot_ = &root;
        QCoreApplication::processEvents();
        for (const CutText& c : CutTexts(root)) {
            if (!reported_.insert(c.where).second) continue;
            ADD_FAILURE() << name << ": " << c.where << " " << Sizes(c.room);
        }
    }

    // A dialog of the control window, looked at on opening and after each of `steps`.
    template <typename D>
    void LookAtDialog(const std::string& name, FrmCtrl& frm,
                      const std::vector<std::pair<std::string, std::function<void(D&)>>>& steps = {}) {
        D dialog(app, frm, frm.window());
        dialog.show();
        Look(name, dialog);
        for (const auto& [state, step] : steps) {
            step(dialog);
            Look(name + " " + state, dialog);
        }
    }

    QTemporaryDir appFolder_;  // the connection dialog's configuration files

private:
    std::set<std::string> reported_;
    const QWidget* lastRoot_ = nullptr;
};

TEST_F(TextFitTest, EveryDesignTextOfEveryWindowFitsItsControl) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(kWindowFontFamily)))
        << kWindowFontFamily << " is not installed: the windows are measured in another face";
    ASSERT_TRUE(appFolder_.isValid());

    MDIFrmMain mainWindow(app);
    FrmCtrl* frm = nullptr;
    // Every window and dialog, in the order the program shows them, with the states in which
    // more of its texts come into view.
    // clang-format off
    const std::vector<std::pair<std::string, std::function<void()>>> windows = {
        {"frmSplash", [&] {
             frmSplash splash(app, mainWindow);
             splash.show();
             splash.Form_Load(QSize(1024, 768));
             splash.Timer1->stop();
             Look("frmSplash", splash);
         }},
        {"FrmSelect", [&] {
             app.state.startup.AppPath = appFolder_.path().toStdString();
             FrmSelect select(app);
             select.show();
             Look("FrmSelect", select);
             // Both columns of the ID list, as "with 2 or max 20 device" shows them.
             QTest::mouseClick(select.Option2[1], Qt::LeftButton);
             QTest::mouseClick(select.Option1[1], Qt::LeftButton);
             Look("FrmSelect with 20 devices", select);
         }},
        {"MDIFrmMain", [&] {
             mainWindow.show();
             Look("MDIFrmMain", mainWindow);
         }},
        {"FrmSearchNet", [&] {
             app.state.devices.LastFound = 0;
             app.state.devices.FoundId[0] = kDev;
             FrmSearchNet* list = ShowFrmSearchNet(app, area, nullptr);
             list->Timer1->stop();
             Look("FrmSearchNet", *list);
         }},
        {"FrmCtrl", [&] {
             frm = Open(kDev);
             ASSERT_NE(frm, nullptr);
             ASSERT_EQ(frm->SSTab1->count(), 11);
             for (int tab = 0; tab < frm->SSTab1->count(); ++tab) {
                 frm->SSTab1->setCurrentIndex(tab);
                 Look("FrmCtrl tab " + frm->SSTab1->tabText(tab).toStdString(), *frm);
             }
         }},
        {"FrmStore", [&] { LookAtDialog<FrmStore>("FrmStore", *frm); }},
        {"FrmRead", [&] { LookAtDialog<FrmRead>("FrmRead", *frm); }},
        {"FrmCopyIn", [&] { LookAtDialog<FrmCopyIn>("FrmCopyIn", *frm); }},
        {"FrmCopyOut", [&] { LookAtDialog<FrmCopyOut>("FrmCopyOut", *frm); }},
        {"FrmEditLabel", [&] { LookAtDialog<FrmEditLabel>("FrmEditLabel", *frm); }},
        {"FrmPassword", [&] {
             LookAtDialog<FrmPassword>("FrmPassword", *frm, {
                 {"lock switch", [](FrmPassword& d) {
                      d.Text1->setText(QStringLiteral("123456"));
                      QTest::mouseClick(d.Command1[0], Qt::LeftButton);
                      ASSERT_EQ(d.FrontPanel(), d.Frame1);
                  }},
                 {"new password", [](FrmPassword& d) {
                      QTest::mouseClick(d.Command1[2], Qt::LeftButton);
                      ASSERT_EQ(d.FrontPanel(), d.Frame4);
                  }},
             });
         }},
    };
    // clang-format on
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        open();
        // The dialogs need the control window; a walk that lost its way stops.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace orvix
