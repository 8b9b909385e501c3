// The password dialog and the System Lock: the password check, the lock bit written in the flags
// register, new passwords written character by character, what a locked window still offers,
// and requests that fail on the way.
#include <functional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include "core/common/index.h"
#include "core/params/dev_flags.h"
#include "core/presets/password.h"

#include "ui/presets/FrmEditLabel.h"
#include "ui/presets/FrmPassword.h"
#include "ui/presets/lock_state.h"
#include "ui/window/click_label.h"
#include "ui/window/lamp_shape.h"
#include "ui/window/line_shape.h"

#include "../window/ctrl_rig.h"

namespace orvix {
namespace {

using Frames = std::vector<RequestFrame>;
constexpr DevSlot kDev = 9;

// Takes stored bytes as they are. at() throws on a text shorter than six characters, so blanks
// have to be written out, and characters after the sixth are ignored.
PasswordBytes6 Bytes(const std::string& six) {
    PasswordBytes6 b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(six.at(i));
    return b;
}

// An entry is brought to six bytes before it is compared: ab becomes ab and four blanks, abcdefgh
// is cut to abcdef. Comparing is by exact byte, so X1 and x1 differ.
TEST(PasswordRulesTest, EntriesArePaddedWithBlanksAndComparedExactly) {
    EXPECT_EQ(PasswordBytes(""), Bytes("      "));
    EXPECT_EQ(PasswordBytes("ab"), Bytes("ab    "));
    EXPECT_EQ(PasswordBytes("abcdefgh"), Bytes("abcdef"));
    EXPECT_TRUE(SamePassword(PasswordBytes("x1"), Bytes("x1    ")));
    EXPECT_FALSE(SamePassword(PasswordBytes("X1"), Bytes("x1    ")));

    struct Case {
        const char* entry;
        const char* repetition;
        NewPasswordCheck result;
    };
    // Length is tested on both entries before equality: abcdef with abcde is too short, not a
    // mismatch.
    for (const Case& c :
         {Case{"abcde", "abcde", NewPasswordCheck::TooShort}, Case{"abcdef", "abcde", NewPasswordCheck::TooShort},
          Case{"abcdef", "abcdeF", NewPasswordCheck::Mismatch}, Case{"abcdef", "abcdef", NewPasswordCheck::Ok}})
        EXPECT_EQ(CheckNewPassword(c.entry, c.repetition), c.result) << c.entry << " / " << c.repetition;
}

// The lock is bit 7, worth 128; the two other flags add 80, giving 208. In the last step 0xC7
// loses the lock bit and becomes 0x47, and clearing bits 0 and 1 leaves 0x44.
TEST(PasswordRulesTest, TheFlagsByteKeepsBits2To7AndClearsBits0And1) {
    DevRec rec;
    rec.SystemLock = true;
    EXPECT_EQ(LockFlagsByte(rec), 128);
    rec.InputSource = true;
    rec.DelayUnits = true;
    EXPECT_EQ(LockFlagsByte(rec), 208);
    StoreFlags(rec, SplitDevFlags(0xC7));
    rec.SystemLock = false;
    EXPECT_EQ(LockFlagsByte(rec), 0x44);
}

class PasswordTest : public test::CtrlRig {
protected:
    // The password is stored before the window opens and the log is cleared after, so a test
    // starts with a known password and no traffic.
    void SetUp() override {
        SetPassword("Opus#1");
        frm = Open(kDev);
        ASSERT_NE(frm, nullptr);
        bus.ClearLog();
    }

    // A reference into the application's state, so a test can prepare what the dialog reads and
    // see what it stored.
    DevRec& Rec() { return app.state.params.DevRec[kDev]; }
    void SetPassword(const std::string& six) { app.state.params.DevRec[kDev].Pwd = Bytes(six); }

    // Shows the dialog from the toolbar's "Password" and runs `inside` on it.
    void WithDialog(const std::function<void(FrmPassword&)>& inside) {
        WhileShown<FrmPassword>([&] { QTest::mouseClick(frm->Command2[4], Qt::LeftButton); }, inside);
    }
    // Typed key by key; a character beyond ASCII arrives as the text of a key without a code.
    static void Type(QLineEdit* box, const QString& text) {
        // Without this, typed characters would add to the old text and be cut off at the six the
        // box holds.
        box->clear();
        for (const QChar c : text) {
            // keyClick takes a plain char, which is no use for an accented letter, so such a
            // character is sent as a key event that carries its text.
            if (c.unicode() < 128)
                QTest::keyClick(box, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Panel 1's password, then its "OK".
    static void Unlock(FrmPassword& d, const QString& password) {
        Type(d.Text1, password);
        QTest::mouseClick(d.Command1[0], Qt::LeftButton);
    }
    // Index 0 is the password's OK, 2 Config, 3 Confirm, 4 Cancel and 5 the new password's OK.
    static void Click(FrmPassword& d, int index) { QTest::mouseClick(d.Command1[At(index)], Qt::LeftButton); }

    RequestFrame RegisterWrite(int address, std::uint8_t value) const {
        return BuildFrame(kDev, CmdWriteRegister, WriteRegisterData(address, value));
    }

    // Reports through EXPECT, since the fatal ASSERT can't be used in a function that returns a
    // value. With no box shown it returns an empty one, so the caller can go on comparing instead
    // of reading from an empty list.
    const test::ShownBox& OnlyBox() const {
        static const test::ShownBox none{};
        EXPECT_EQ(prompter.boxes.size(), 1u);
        return prompter.boxes.empty() ? none : prompter.boxes.back();
    }

    // The controls the lock disables, and some it leaves alone.
    std::vector<QWidget*> Locked() const {
        std::vector<QWidget*> w;
        for (int i = 0; i < 8; ++i) w.insert(w.end(), {frm->Frame5[At(i)], frm->Frame10[At(i)], frm->Command1[At(i)]});
        for (QWidget* f : frm->Frame6) w.push_back(f);
        // Stops at 16; Frame1[17] is in the list of controls left alone.
        for (int i = 0; i < 17; ++i) w.push_back(frm->Frame1[At(i)]);
        for (QWidget* f : frm->Frame3) w.push_back(f);
        for (QWidget* f : frm->Frame7) w.push_back(f);
        for (QWidget* f : frm->Frame8) w.push_back(f);
        for (QWidget* f : frm->Frame9) w.push_back(f);
        w.push_back(frm->Combo4);
        // Button 4 is missing here because it opens the password dialog and has to stay usable, or
        // a locked window could not be unlocked from its toolbar.
        for (int b : {0, 1, 2, 3, 7, 8, 9}) w.push_back(frm->Command2[At(b)]);
        return w;
    }
    std::vector<QWidget*> LeftAlone() const {
        return {frm->Command2[4], frm->Command2[5], frm->Frame1[17], frm->SSTab1,
                frm->Frame4,      frm->Option1[0],  frm->Option1[1], frm->Label300[2]};
    }
    // A Qt widget counts as disabled when a parent is, so the second loop also fails if the lock
    // disables a container of a control that has to stay usable. Its expectation doesn't depend on
    // e.
    void ExpectEditable(bool e) const {
        for (QWidget* w : Locked()) EXPECT_EQ(w->isEnabled(), e) << w->metaObject()->className() << " " << w;
        for (QWidget* w : LeftAlone()) EXPECT_TRUE(w->isEnabled());
    }

    FrmCtrl* frm = nullptr;
};

// The dialog reads the record when it opens: the lock set just before shows in the check box,
// though that switch is still behind the password panel.
TEST_F(PasswordTest, OpensOnTheMaskedPasswordEntry) {
    Rec().SystemLock = true;
    WithDialog([&](FrmPassword& d) {
        EXPECT_EQ(d.windowTitle(), "Orvix-A Password");
        EXPECT_EQ(d.FrontPanel(), d.Frame3);
        EXPECT_TRUE(d.Frame3->isVisible());
        EXPECT_FALSE(d.Frame1->isVisible());
        EXPECT_FALSE(d.Frame4->isVisible());
        EXPECT_EQ(d.Label2->text(), "System Unlock");
        EXPECT_TRUE(d.Check1->isChecked());
        for (QLineEdit* box : {d.Text1, d.Text2, d.Text3}) {
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_EQ(box->echoMode(), QLineEdit::Password);
            EXPECT_EQ(box->maxLength(), 6);
        }
        // Seven keys go in and six stay, shown as stars.
        Type(d.Text1, "Opus#1x");
        EXPECT_EQ(d.Text1->text(), "Opus#1");
        EXPECT_EQ(d.Text1->displayText(), "******");
    });
}

// A wrong entry keeps the password panel and raises one box; a right one brings up the lock switch
// and leaves the entry in place. Enter and OK lead to the same check. The comparison is made
// against the stored record, so nothing goes over the line in either case.
TEST_F(PasswordTest, OnlyTheRightPasswordOpensTheLockSwitch) {
    struct Case {
        const char* stored;
        QString typed;
        bool enter;  // Enter in the box instead of "OK"
        bool right;
    };
    // clang-format off
    const Case cases[] = {
        {"Opus#1", "Opus#1", false, true},
        {"Opus#1", "Opus#1", true, true},
        {"Opus#1", "opus#1", false, false},  // letter case counts
        {"Opus#1", "Opus#", true, false},
        {"ab    ", "ab", false, true},       // padded with blanks before the comparison
        {"      ", "", true, true},
        {"Pr\xE4mie", QString::fromUtf8("Pr\u00E4mie"), false, true},  // Windows-1252 codes
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        SetPassword(c.stored);
        prompter.boxes.clear();
        WithDialog([&](FrmPassword& d) {
            Type(d.Text1, c.typed);
            if (c.enter)
                QTest::keyClick(d.Text1, Qt::Key_Return);
            else
                Click(d, 0);
            if (c.right) {
                EXPECT_EQ(d.FrontPanel(), d.Frame1);
                EXPECT_TRUE(d.Frame1->isVisible());
                EXPECT_FALSE(d.Frame3->isVisible());
                EXPECT_EQ(d.Text1->text(), c.typed);
                EXPECT_TRUE(prompter.boxes.empty());
            } else {
                EXPECT_EQ(d.FrontPanel(), d.Frame3);
                const test::ShownBox& box = OnlyBox();
                EXPECT_EQ(box.text, "Password incorrect");
                EXPECT_EQ(box.title, "Insert Password");
                EXPECT_EQ(box.icon, MsgIcon::Information);
                EXPECT_EQ(box.buttons, MsgButtons::Ok);
            }
        });
    }
    EXPECT_TRUE(bus.FrameLog().empty());
}

// The handlers are called directly, since the controls behind the password panel can't be clicked.
// They have to refuse by themselves, so the front panel, the bus, the record and the prompter must
// show no effect.
TEST_F(PasswordTest, TheLockSwitchAndNewPasswordStayBehindThePasswordCheck) {
    WithDialog([&](FrmPassword& d) {
        d.Check1->setChecked(true);
        for (int index : {3, 2, 5}) d.Command1_Click(index);  // Confirm, Config, OK of panel 3
        d.Text2->setText("hacker");
        d.Text3->setText("hacker");
        // 13 is the character code of Enter.
        d.Text2_KeyPress(13);
        EXPECT_EQ(d.FrontPanel(), d.Frame3);
    });
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(Rec().SystemLock);
    EXPECT_EQ(Rec().Pwd, Bytes("Opus#1"));
}

// Confirm sends a byte made from the whole record, not just the lock bit: 0x50 read and then
// locked gives 80 + 128 = 208, and 0x83 unlocked gives 0, as bits 0 and 1 go too.
TEST_F(PasswordTest, ConfirmWritesTheFlagsByteAndLocksOrUnlocksTheWindow) {
    struct Case {
        std::uint8_t flagsRead;  // as the device reported them
        bool lock;
        std::uint8_t sent;
    };
    const Case cases[] = {{0x00, true, 128}, {0x50, true, 208}, {0xC7, false, 0x44}, {0x83, false, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flagsRead));
        StoreFlags(Rec(), SplitDevFlags(c.flagsRead));
        // Record and image have to start from the same byte, as after a register read; the
        // window's lock state is then set to match.
        app.state.params.DevImage[kDev].RegMirror(reg::RegFlags) = c.flagsRead;
        ApplyLockState(app, *frm);
        const DevImage before = app.state.params.DevImage[kDev];
        WithDialog([&](FrmPassword& d) {
            EXPECT_EQ(d.Check1->isChecked(), !c.lock);
            Unlock(d, "Opus#1");
            d.Check1->setChecked(c.lock);
            Click(d, 3);
            EXPECT_EQ(d.FrontPanel(), d.Frame1);
            EXPECT_EQ(d.Label2->text(), c.lock ? "System Lock" : "System Unlock");
        });
        EXPECT_EQ(bus.FrameLog(), Frames{RegisterWrite(reg::RegFlags, c.sent)});
        EXPECT_EQ(bus.Find(kDev)->memory[reg::RegFlags], c.sent);
        EXPECT_EQ(Rec().SystemLock, c.lock);
        // The whole image is compared, so a change to a byte other than the flags would show.
        DevImage expected = before;
        expected.RegMirror(reg::RegFlags) = c.sent;
        EXPECT_EQ(app.state.params.DevImage[kDev].Bytes, expected.Bytes);
        ExpectEditable(!c.lock);
        bus.ClearLog();
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// The switch's drawing: the lever of the state Check1 is in shows, and that state's lamp is lit
// (unlocked green over "Unlock", locked red over "Lock"), the other lamp dark.
void ExpectSwitchShows(const FrmPassword& d, bool locked) {
    const QColor dark = d.Shape1[0]->palette().color(QPalette::Button);
    // isVisibleTo asks whether the lever would show if Frame2 did, which makes the check valid
    // while the password panel is in front.
    EXPECT_EQ(d.Line1[0]->isVisibleTo(d.Frame2), !locked);
    EXPECT_EQ(d.Line1[1]->isVisibleTo(d.Frame2), locked);
    EXPECT_EQ(d.Shape1[0]->FillColor(), locked ? dark : QColor(0, 255, 0));
    EXPECT_EQ(d.Shape1[1]->FillColor(), locked ? QColor(255, 0, 0) : dark);
}

// A click on the box of a check box without a caption.
void ClickBox(QCheckBox& box) {
    // Without a caption the widget can be wider than its indicator, and a click at its centre may
    // miss. The style is therefore asked where the indicator lies.
    QStyleOptionButton opt;
    opt.initFrom(&box);
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, &box);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// The drawing has to follow Check1 at opening, after clicks and after Confirm, which doesn't
// change it.
TEST_F(PasswordTest, TheSwitchIsDrawnInTheStateOfItsCheckBox) {
    struct Case {
        bool lockedAtOpen;
        int clicks;    // the user's clicks of Check1
        bool confirm;  // then "Confirm"
    };
    const Case cases[] = {{false, 0, false}, {true, 0, false}, {false, 1, false}, {true, 1, true}, {false, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lockedAtOpen << " " << c.clicks << " " << c.confirm);
        Rec().SystemLock = c.lockedAtOpen;
        WithDialog([&](FrmPassword& d) {
            ExpectSwitchShows(d, c.lockedAtOpen);
            Unlock(d, "Opus#1");
            for (int k = 0; k < c.clicks; ++k) ClickBox(*d.Check1);
            // An odd number of clicks flips the state: locked with one click ends unlocked, and so
            // does unlocked with two.
            const bool locked = c.lockedAtOpen != (c.clicks % 2 == 1);
            ASSERT_EQ(d.Check1->isChecked(), locked);
            ExpectSwitchShows(d, locked);
            if (c.confirm) Click(d, 3);
            ExpectSwitchShows(d, locked);
        });
    }
}

TEST_F(PasswordTest, EachLampStandsAboveItsCaptionAndItsLeverLeansToIt) {
    WithDialog([&](FrmPassword& d) {
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(d.Label3[k]->text().toStdString());
            const QRect lamp = d.Shape1[k]->geometry();
            const QRect caption = d.Label3[k]->geometry();
            // The label may be wider than its text, so the right edge comes from the measured
            // width of the text; the lamp's centre has to lie over the letters.
            const int textRight = caption.left() + d.Label3[k]->fontMetrics().horizontalAdvance(d.Label3[k]->text());
            EXPECT_LE(lamp.bottom(), caption.top());
            EXPECT_GE(lamp.center().x(), caption.left());
            EXPECT_LE(lamp.center().x(), textRight);
            // geometry() is relative to the parent, so this parent is what makes the containment
            // test below meaningful.
            EXPECT_EQ(d.Shape1[k]->parentWidget(), d.Frame2);
            EXPECT_TRUE(d.Frame2->rect().contains(lamp));
        }
        // One pivot between the lamps; the tips point up towards their own lamp.
        EXPECT_EQ(d.Line1[0]->From(), d.Line1[1]->From());
        EXPECT_GT(d.Line1[0]->From().x(), d.Shape1[0]->geometry().right());
        EXPECT_LT(d.Line1[0]->From().x(), d.Shape1[1]->geometry().left());
        EXPECT_LT(d.Line1[0]->To().x(), d.Line1[0]->From().x());
        EXPECT_GT(d.Line1[1]->To().x(), d.Line1[1]->From().x());
        // y grows downwards, so a smaller y is a tip above the pivot.
        for (const LineShape* lever : d.Line1) EXPECT_LT(lever->To().y(), lever->From().y());
    });
}

// A locked window disables the Edit Names button but not the name labels, so the dialog can still
// open. It then has to carry the lock itself, with its boxes and OK disabled and Cancel left
// usable to get out.
TEST_F(PasswordTest, ALockedDeviceOpensLockedAndItsNamesCannotBeEdited) {
    // As the register read leaves a locked device: the record and the flags byte agree.
    app.state.params.DevRec[kDev + 1].SystemLock = true;
    app.state.params.DevImage[kDev + 1].RegMirror(reg::RegFlags) = 0x80;
    frm = Open(kDev + 1);
    ASSERT_NE(frm, nullptr);
    ExpectEditable(false);
    // Edit Names is still reached by a click on a name in the overview.
    const auto clickName = [&] { QTest::mouseClick(frm->Label300[3], Qt::LeftButton); };
    WhileShown<FrmEditLabel>(clickName, [&](FrmEditLabel& d) {
        for (QLineEdit* box : d.Text1) EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(d.Command1[0]->isEnabled());
        EXPECT_TRUE(d.Command1[1]->isEnabled());
    });
    app.state.params.DevRec[kDev + 1].SystemLock = false;
    ApplyLockState(app, *frm);
    ExpectEditable(true);
    const auto clickEditNames = [&] { QTest::mouseClick(frm->Command2[7], Qt::LeftButton); };
    WhileShown<FrmEditLabel>(clickEditNames, [&](FrmEditLabel& d) {
        EXPECT_TRUE(d.Text1[2]->isEnabled());
        EXPECT_TRUE(d.Command1[0]->isEnabled());
    });
    EXPECT_TRUE(bus.FrameLog().empty());
}

// Both entries are checked for length first and for equality second, with a different title for
// each outcome. The dialog stays on the new password panel, so the cases run in a single opening.
TEST_F(PasswordTest, ANewPasswordNeedsSixMatchingCharacters) {
    struct Case {
        QString entry, repetition;
        const char* text;
        const char* title;
    };
    // clang-format off
    const Case cases[] = {
        {"abcde", "abcde", "Insert 6 character", "Password incorrect"},
        {"abcdef", "", "Insert 6 character", "Password incorrect"},
        {"abcdef", "abcdeF", "Passwords don't match ", "New Password"},
    };
    // clang-format on
    WithDialog([&](FrmPassword& d) {
        Unlock(d, "Opus#1");
        Click(d, 2);
        ASSERT_EQ(d.FrontPanel(), d.Frame4);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry.toStdString() + " / " + c.repetition.toStdString());
            prompter.boxes.clear();
            Type(d.Text2, c.entry);
            Type(d.Text3, c.repetition);
            Click(d, 5);
            const test::ShownBox& box = OnlyBox();
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.title, c.title);
            EXPECT_EQ(box.icon, MsgIcon::Information);
            EXPECT_EQ(d.FrontPanel(), d.Frame4);
        }
        // Cancel empties every box and goes back to the password entry.
        Click(d, 4);
        EXPECT_EQ(d.FrontPanel(), d.Frame3);
        EXPECT_TRUE(d.Text1->text().isEmpty() && d.Text2->text().isEmpty() && d.Text3->text().isEmpty());
    });
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(Rec().Pwd, Bytes("Opus#1"));
}

// Six register writes go out, one per character at rising addresses from RegPassword. The accented
// letter counts as one character and travels as the single byte 0xE9.
TEST_F(PasswordTest, ANewPasswordIsWrittenCharacterByCharacter) {
    WithDialog([&](FrmPassword& d) {
        Unlock(d, "Opus#1");
        Click(d, 2);
        Type(d.Text2, QString::fromUtf8("N\u00E9w-Pw"));
        Type(d.Text3, QString::fromUtf8("N\u00E9w-Pw"));
        QTest::keyClick(d.Text3, Qt::Key_Return);  // as panel 3's "OK"
        EXPECT_EQ(d.FrontPanel(), d.Frame3);
        EXPECT_TRUE(d.Text1->text().isEmpty() && d.Text2->text().isEmpty() && d.Text3->text().isEmpty());
        EXPECT_TRUE(d.isVisible());
    });
    const std::string written = "N\xE9w-Pw";
    Frames expected;
    for (int i = 0; i < 6; ++i)
        expected.push_back(RegisterWrite(reg::RegPassword + i, static_cast<std::uint8_t>(written[At(i)])));
    EXPECT_EQ(bus.FrameLog(), expected);
    // The record, the device's memory and the traffic have to agree.
    EXPECT_EQ(Rec().Pwd, Bytes(written));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bus.Find(kDev)->memory[At(reg::RegPassword + i)], static_cast<std::uint8_t>(written[At(i)]));
    EXPECT_TRUE(prompter.boxes.empty());

    // The next opening takes the new password only.
    WithDialog([&](FrmPassword& d) {
        Unlock(d, "Opus#1");
        EXPECT_EQ(d.FrontPanel(), d.Frame3);
        prompter.boxes.clear();
        Unlock(d, QString::fromUtf8("N\u00E9w-Pw"));
        EXPECT_EQ(d.FrontPanel(), d.Frame1);
    });
}

// Demo mode changes the record, the image and the window's lock state as usual but skips the bus.
// Confirm leaves the lock switch in front, so Config can follow without a second password entry.
TEST_F(PasswordTest, DemoModeChangesTheRecordsAtOnceAndSendsNothing) {
    app.state.link.DemoMode = true;
    WithDialog([&](FrmPassword& d) {
        Unlock(d, "Opus#1");
        d.Check1->setChecked(true);
        Click(d, 3);
        Click(d, 2);
        Type(d.Text2, "demo42");
        Type(d.Text3, "demo42");
        Click(d, 5);
    });
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_TRUE(Rec().SystemLock);
    EXPECT_EQ(app.state.params.DevImage[kDev].RegMirror(reg::RegFlags), 128);
    EXPECT_EQ(Rec().Pwd, Bytes("demo42"));
    ExpectEditable(false);
}

// The record and the image hold the new lock state even though the request failed; the failure
// doesn't take it back. The window keeps its controls enabled because the lock state isn't applied
// once it is closed.
TEST_F(PasswordTest, AFailedLockWriteKeepsTheRecordAndClosesTheDialogWithTheWindow) {
    QPointer<FrmCtrl> window = frm;
    bool dialogClosed = false;
    WithDialog([&](FrmPassword& d) {
        Unlock(d, "Opus#1");
        d.Check1->setChecked(true);
        // Counts from here, so the single register write of the Confirm click is the one that
        // fails.
        port.failAtWrite = 1;
        Click(d, 3);
        dialogClosed = !d.isVisible();
        EXPECT_EQ(d.Label2->text(), "System Lock");
    });
    EXPECT_TRUE(dialogClosed);
    EXPECT_TRUE(bus.FrameLog().empty());
    EXPECT_EQ(OnlyBox().title, "Communication problem");
    EXPECT_TRUE(Rec().SystemLock);
    EXPECT_EQ(app.state.params.DevImage[kDev].RegMirror(reg::RegFlags), 128);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(window->Frame5[0]->isEnabled()) << "the lock state is not applied to a closed window";
    Flush();
    EXPECT_TRUE(window.isNull());
}

// Writing stops at the third character, so two frames are logged. The record nevertheless has that
// third character: zyx replaces Opu and s#1 remains, giving zyxs#1. The entries stay in the boxes,
// whereas a successful change empties them.
TEST_F(PasswordTest, AFailedPasswordWriteStopsAfterTheFailingCharacter) {
    QPointer<FrmCtrl> window = frm;
    bool dialogClosed = false;
    WithDialog([&](FrmPassword& d) {
        Unlock(d, "Opus#1");
        Click(d, 2);
        Type(d.Text2, "zyxwvu");
        Type(d.Text3, "zyxwvu");
        port.failAtWrite = 3;
        Click(d, 5);
        dialogClosed = !d.isVisible();
        EXPECT_EQ(d.Text2->text(), "zyxwvu");
    });
    EXPECT_TRUE(dialogClosed);
    // The two addresses are RegPassword and the register after it.
    EXPECT_EQ(bus.FrameLog(), (Frames{RegisterWrite(0x1A, 'z'), RegisterWrite(0x1B, 'y')}));
    EXPECT_EQ(OnlyBox().title, "Communication problem");
    // The record holds the new characters up to the failing one and the old ones after it.
    EXPECT_EQ(Rec().Pwd, Bytes("zyxs#1"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsClosed());
}

}  // namespace
}  // namespace orvix
