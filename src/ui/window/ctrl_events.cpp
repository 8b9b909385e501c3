/*
 * Ties the controls' signals to the handler functions. WireEvents builds a short-lived Wiring,
 * which walks the control arrays, skips empty elements and gives the handler the element's
 * position as its index. An event runs from the control to a lambda made by On, which looks up
 * ControlWindows::Current() at that moment and calls the handler with that window, or drops the
 * event when there is none. Key presses take another path: KeyRuleFilter sees them ahead of the
 * text box, turns them into a character code and lets the handler's return value decide what the
 * box receives.
 */
#include "ui/window/ctrl_events.h"

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "core/startup/app.h"
#include "core/window/entry_rules.h"

#include "ui/common/qt_controls.h"
#include "ui/common/twips.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/band_marker.h"
#include "ui/window/click_label.h"
#include "ui/window/control_windows.h"
#include "ui/window/ctrl_handlers.h"
#include "ui/window/up_down.h"

namespace orvix {

namespace {

using Handler = std::function<void(App&, FrmCtrl&)>;
using KeyHandler = int (*)(App&, FrmCtrl&, int, int);

// Lets a text box's entry rule decide each typed character: the rule returns the character code
// the box takes, the typed one to let it through, 0 for none.
class KeyRuleFilter : public QObject {
public:
    // The box is the filter's parent and deletes it, which is why Keys can create one with new and
    // keep no pointer to it.
    KeyRuleFilter(QLineEdit& box, std::function<int(int)> rule) : QObject(&box), rule_(std::move(rule)) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        const int key = KeyAsciiOf(*static_cast<QKeyEvent*>(event));
        // A key without a character code, such as an arrow, goes to the box untouched and the rule
        // never hears of it.
        if (!box || key < 0) return false;
        // The rule may run a whole handler, exchange and window closing included, so the box is
        // watched through a QPointer and tested again before it is written to.
        const QPointer<QLineEdit> alive(box);
        const int out = rule_(key);
        // Enter is held back even when the rule returns it unchanged, so the line edit's own
        // handling of Enter does not run after the handler's.
        if (out == key && key != entry::kKeyEnter) return false;
        // insert() works at the cursor and replaces a selection, as typing would. A result of 0
        // inserts nothing, and the typed key is swallowed either way.
        if (alive && out > 0 && out != entry::kKeyEnter) alive->insert(QString(QChar(out)));
        return true;
    }

private:
    std::function<int(int)> rule_;
};

// The mouse as the marker handlers take it: buttons 1 left, 2 right, 4 middle; shift 1, ctrl 2,
// alt 4; positions in twips.
int ButtonCode(Qt::MouseButtons b) {
    // The codes add up: left and right held together give 1 + 2 = 3.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int ShiftCode() {
    // The marker's signals carry no modifiers, so the keyboard state is asked for here, while the
    // signal is being handled.
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
double Twips(int px) { return static_cast<double>(px) * kTwipsPerPixel; }

// Connects the controls of one window; every handler runs on the current window.
class Wiring {
public:
    Wiring(App& app, ControlWindows& windows, FrmCtrl& frm) : app_(app), windows_(windows), frm_(frm) {}

    ControlEvent On(Handler h) const {
        // The lambda holds the App and the ControlWindows by reference, not the Wiring, which is
        // gone once WireEvents returns. Both must therefore outlive the connections.
        return [&app = app_, &windows = windows_, h = std::move(h)] {
            if (FrmCtrl* cur = windows.Current()) h(app, *cur);
        };
    }
    ControlEvent On(void (*h)(App&, FrmCtrl&, int), int i) const {
        return On([h, i](App& app, FrmCtrl& frm) { h(app, frm, i); });
    }

    template <typename T, std::size_t N>
    void Sliders(const std::array<T*, N>& c, void (*h)(App&, FrmCtrl&, int)) const {
        for (std::size_t i = 0; i < N; ++i)
            if (c[i]) OnScroll(*c[i], On(h, static_cast<int>(i)));
    }
    template <typename T, std::size_t N>
    void Checks(const std::array<T*, N>& c, void (*h)(App&, FrmCtrl&, int)) const {
        for (std::size_t i = 0; i < N; ++i)
            if (c[i]) OnCheckClick(*c[i], On(h, static_cast<int>(i)));
    }
    template <std::size_t N>
    void Lists(const std::array<QComboBox*, N>& c, void (*h)(App&, FrmCtrl&, int)) const {
        for (std::size_t i = 0; i < N; ++i)
            if (c[i]) OnListClick(*c[i], On(h, static_cast<int>(i)));
    }
    template <std::size_t N>
    void Options(const std::array<QRadioButton*, N>& c, void (*h)(App&, FrmCtrl&, int)) const {
        for (std::size_t i = 0; i < N; ++i)
            if (c[i]) OnOptionClick(*c[i], On(h, static_cast<int>(i)));
    }
    template <std::size_t N>
    void Clicks(const std::array<ClickLabel*, N>& c, void (*h)(App&, FrmCtrl&, int)) const {
        // The window is the context object, so Qt drops the connection when the window is
        // destroyed, even if the sender were still there.
        for (std::size_t i = 0; i < N; ++i)
            if (c[i]) QObject::connect(c[i], &ClickLabel::clicked, &frm_, On(h, static_cast<int>(i)));
    }
    template <std::size_t N>
    void UpDowns(const std::array<UpDown*, N>& c, void (UpDown::*signal)(), void (*h)(App&, FrmCtrl&, int)) const {
        for (std::size_t i = 0; i < N; ++i)
            if (c[i]) QObject::connect(c[i], signal, &frm_, On(h, static_cast<int>(i)));
    }
    template <std::size_t N>
    void Keys(const std::array<QLineEdit*, N>& c, KeyHandler h) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (!c[i]) continue;
            const int index = static_cast<int>(i);
            // The rule calls the handler with the current window, as On does, but needs its
            // result: the key itself lets the character through, 0 swallows it. With no current
            // window the key passes unchanged.
            new KeyRuleFilter(*c[i], [&app = app_, &windows = windows_, h, index](int key) {
                FrmCtrl* cur = windows.Current();
                if (!cur) return key;
                const int out = h(app, *cur, index, key);
                // A failed exchange has closed the window: its box takes nothing more.
                return cur->IsClosed() ? 0 : out;
            });
        }
    }

    void Markers() const {
        for (std::size_t i = 0; i < frm_.Label5.size(); ++i) {
            BandMarker* m = frm_.Label5[i];
            if (!m) continue;
            const int b = static_cast<int>(i);
            using Mouse = void (*)(App&, FrmCtrl&, int, int, int, double, double);
            // Brings the three mouse signals to one form: the button or buttons become a code, the
            // position goes from pixels to twips, and b says which marker it was. Each connection
            // below copies this lambda, so it may go out of scope at the end of the loop pass.
            const auto call = [&app = app_, &windows = windows_, b](Mouse h, Qt::MouseButtons buttons, QPoint pos) {
                if (FrmCtrl* cur = windows.Current())
                    h(app, *cur, b, ButtonCode(buttons), ShiftCode(), Twips(pos.x()), Twips(pos.y()));
            };
            QObject::connect(m, &BandMarker::MouseDown, &frm_,
                             [call](Qt::MouseButton button, QPoint pos) { call(Label5_MouseDown, button, pos); });
            QObject::connect(m, &BandMarker::MouseMove, &frm_,
                             [call](Qt::MouseButtons buttons, QPoint pos) { call(Label5_MouseMove, buttons, pos); });
            QObject::connect(m, &BandMarker::MouseUp, &frm_,
                             [call](Qt::MouseButton button, QPoint pos) { call(Label5_MouseUp, button, pos); });
        }
    }

private:
    App& app_;
    ControlWindows& windows_;
    FrmCtrl& frm_;
};

}  // namespace

int KeyAsciiOf(const QKeyEvent& event) {
    // These keys are told by their key code, before the text is looked at, because their text is a
    // control character that the last line would turn into -1.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return entry::kKeyEnter;
    case Qt::Key_Backspace: return entry::kKeyBackspace;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const Qt::KeyboardModifiers m = event.modifiers();
    // Ctrl with a letter gives its place in the alphabet: Ctrl+C is 67 - 65 + 1 = 3. Alt must be
    // up, since AltGr can arrive as Ctrl+Alt and then types an ordinary character, which has to be
    // taken from the text below.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // Empty text and text of several UTF-16 units have no single code to give the rule.
    if (text.size() != 1) return -1;
    const int code = text.at(0).unicode();
    return code < entry::kKeySpace || code == 127 ? -1 : code;
}

void WireEvents(App& app, ControlWindows& windows, FrmCtrl& frm) {
    const Wiring w(app, windows, frm);
    FrmCtrl& c = frm;

    // currentChanged also fires when the program switches the tab, so a click on an overview label
    // that selects another tab ends in SSTab1_Click too.
    if (c.SSTab1) QObject::connect(c.SSTab1, &QTabWidget::currentChanged, &frm, [f = w.On(SSTab1_Click)](int) { f(); });
    w.Checks(c.Check3, Check3_Click);
    if (c.Combo4) OnListClick(*c.Combo4, w.On(Combo4_Click));
    for (std::size_t i = 0; i < c.Command1.size(); ++i)
        if (c.Command1[i])
            QObject::connect(c.Command1[i], &QPushButton::clicked, &frm, w.On(Command1_Click, static_cast<int>(i)));
    w.Lists(c.Combo3, Combo3_Click);
    w.Options(c.Option2, Option2_Click);
    w.Sliders(c.Slider4, Slider4_Scroll);
    w.Sliders(c.Slider5, Slider5_Scroll);
    w.Sliders(c.Slider6, Slider6_Scroll);

    // Gains, mutes, phases and delays, doubled.
    w.Checks(c.Check2, Check2_Click);
    w.Options(c.Option1, Option1_Click);
    // The coarse up-down is wired to its two arrow signals, so a value set by the program does not
    // reach SetDelay through it. The fine one below reports changes of value, which is why
    // Text2_KeyPress raises Loading while it sets both.
    w.UpDowns(c.UpDown2, &UpDown::UpClick, UpDown2_UpClick);
    w.UpDowns(c.UpDown2, &UpDown::DownClick, UpDown2_DownClick);
    w.UpDowns(c.UpDown1, &UpDown::Change, UpDown1_Change);
    w.Keys(c.Text2, Text2_KeyPress);
    w.Sliders(c.Slider1, Slider1_Scroll);
    w.Checks(c.Check1, Check1_Click);
    if (c.Slider100) OnScroll(*c.Slider100, w.On(Slider100_Scroll));

    // Shelving, equaliser bands and their markers, crossovers.
    w.Sliders(c.Slider3, Slider3_Scroll);
    w.Keys(c.Text7, Text7_KeyPress);
    w.Lists(c.Combo1, Combo1_Click);
    w.Markers();
    w.Sliders(c.Slider2, Slider2_Scroll);
    w.Keys(c.Text4, Text4_KeyPress);
    // Text5_KeyPress relies on this connection: it sets the up-down's value and leaves the storing
    // of the band to the Change signal.
    w.UpDowns(c.UpDown3, &UpDown::Change, UpDown3_Change);
    w.Keys(c.Text5, Text5_KeyPress);
    w.Lists(c.Combo2, Combo2_Click);
    w.Keys(c.Text8, Text8_KeyPress);

    // Graph views and the overview diagram.
    w.Checks(c.Check4, Check4_Click);
    w.Checks(c.Check5, Check5_Click);
    w.Checks(c.Check6, Check6_Click);
    w.Checks(c.Check7, Check7_Click);
    w.Checks(c.Check8, Check8_Click);
    w.Clicks(c.Label100, Label100_Click);
    w.Clicks(c.Label200, Label200_Click);
    w.Clicks(c.Label300, Label300_Click);
    w.Clicks(c.Label400, Label400_Click);
}

}  // namespace orvix
