// The control arrays of a control window: every element present, on the tab its index names,
// with its caption, list or design text, and its range.
#include <functional>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include "core/common/index.h"
#include "core/params/param_indexes.h"

#include "ui/window/band_marker.h"
#include "ui/window/click_label.h"
#include "ui/window/graph_picture.h"
#include "ui/window/lamp_shape.h"
#include "ui/window/line_shape.h"
#include "ui/window/up_down.h"

#include "ctrl_rig.h"

namespace orvix {
namespace {

// Tries the widget classes in turn. Check boxes, radio buttons and push buttons are caught
// together by the QAbstractButton cast, which is why they have no casts of their own. A widget of
// another class gives "<no text>", so a table entry that expects a caption from it, even an empty
// one, fails instead of passing by accident.
QString TextOf(QObject* w) {
    if (auto* x = qobject_cast<QGroupBox*>(w)) return x->title();
    if (auto* x = qobject_cast<QAbstractButton*>(w)) return x->text();
    if (auto* x = qobject_cast<QLabel*>(w)) return x->text();
    if (auto* x = qobject_cast<QLineEdit*>(w)) return x->text();
    return QStringLiteral("<no text>");
}

// Reads the items in list order, so comparing the result with an expected list checks the number,
// the order and the exact blanks at once.
QStringList ItemsOf(const QComboBox* c) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

QStringList List(std::initializer_list<const char*> texts) {
    QStringList l;
    for (const char* t : texts) l << QString::fromLatin1(t);
    return l;
}

class CtrlControlsTest : public test::CtrlRig {
protected:
    // The window as built, before a load fills its controls from a device's image.
    void SetUp() override {
        // Constructed directly, not through the rig's Open, so the boxes still show design texts
        // such as "-13.2" or "1.05", which the tables below expect.
        built = std::make_unique<FrmCtrl>(app, controls, 998);
        frm = built.get();
    }
    // The tab whose page holds w, or -1.
    int TabOf(const QWidget* w) const {
        // isAncestorOf looks through nested parents, so a control inside a frame or a graph is
        // still found on the page that carries it. The result is the tab's position: 0 and 1 are
        // the inputs, 2 to 7 the outputs, 8 the gains, 9 the delays and 10 the overview.
        for (int i = 0; i < frm->SSTab1->count(); ++i)
            if (frm->SSTab1->widget(i)->isAncestorOf(w)) return i;
        // No table entry expects -1, so a control left off every page fails the tab check.
        return -1;
    }

    // Owns the window, while frm is a plain view of it. As a member of the derived fixture it is
    // destroyed before the rig's app and controls, which were handed to the window's constructor.
    std::unique_ptr<FrmCtrl> built;
    FrmCtrl* frm = nullptr;
};

// Each array with its elements, the tab each one stands on, and the text each one shows.
struct ArrayCase {
    const char* name;
    // Indexes 0 to size - 1 must give a widget, and index size itself must throw, so the number is
    // checked from both sides.
    std::size_t size;
    // Returns the element as a plain QWidget, so arrays of sliders, labels and shapes can share
    // one table.
    std::function<QWidget*(FrmCtrl&, int)> element;
    std::function<int(int)> tab;
    std::function<QString(int)> text;  // empty: not checked
};

// Turns a pointer to one of the control arrays into an accessor by index. The element type of the
// array disappears behind QWidget*.
template <class A>
std::function<QWidget*(FrmCtrl&, int)> Elem(A FrmCtrlControls::*member) {
    // The checked at() matters here: the test asks for one index past the end and expects
    // std::out_of_range, where operator[] would be undefined behaviour.
    return [member](FrmCtrl& f, int i) -> QWidget* { return (f.*member).at(At(i)); };
}

// The tab of unit caption Label2(i): equalisers, shelving filters, gain texts k, master, graphs.
int Label2Tab(int i) {
    // Indexes 0 to 31 are four captions on each of tabs 0 to 7, so caption 13 is on tab 3.
    if (i < 32) return i / 4;
    // Indexes 32 to 51 are two captions for each of ten shelving filters. Caption 45 gives (45 -
    // 32) / 2 = 6, and the channel of filter 6 is its tab.
    if (i < 52) return ShelfChannel((i - 32) / 2).Channel;
    // Indexes 52 to 67 form two sets of eight: 52 to 59 stand together on the gains tab, and 60 to
    // 67 go to tabs 0 to 7, one on each.
    if (i < 68) return i - 52 < 8 ? 8 : i - 60;
    if (i == 68) return 8;
    // Indexes 69 to 76 are the last eight, one on each of tabs 0 to 7.
    return i - 69;
}

const std::vector<ArrayCase>& ArrayCases() {
    const auto ch = [](int i) { return i; };
    // Sixteen-element gain arrays hold each channel twice: k from 0 to 7 is the set on the gains
    // tab, and k + 8 is the same channel on its own tab. Element 11 is therefore on tab 3.
    const auto doubledGain = [](int k) { return k < 8 ? 8 : k - 8; };
    const auto doubledDelay = [](int k) { return k < 8 ? 9 : k - 8; };
    // Output o counts from 0, and the two input tabs come first, hence the offset of 2.
    const auto output = [](int o) { return o + 2; };
    // The channels have unequal numbers of bands, ten for an input and four for an output (2 * 10
    // + 6 * 4 = 44), so the tab comes from a lookup and not from a plain division.
    const auto band = [](int b) { return BandChannel(b).Channel; };
    const auto shelf = [](int s) { return ShelfChannel(s).Channel; };
    const auto crossover = [](int x) { return CrossoverChannel(x).Channel; };
    // Makes a function that ignores the element index, for arrays that stand on a single tab as a
    // whole.
    const auto on = [](int tab) { return [tab](int) { return tab; }; };
    const auto fixed = [](const char* t) { return [t](int) { return QString::fromLatin1(t); }; };
    // An empty std::function tests as false, which is how the test knows to skip the text of an
    // entry.
    const std::function<QString(int)> any;
    // The lambdas that use this array capture it by value and so carry their own copy of the
    // pointers. The table is static and outlives this call, so capturing by reference would leave
    // them dangling.
    const char* channels[] = {"In A", "In B", "Out 1", "Out 2", "Out 3", "Out 4", "Out 5", "Out 6"};
    // The overview writes "Out1" where the tabs and frames write "Out 1". Captions are compared
    // exactly, so the two lists can't be merged.
    const char* overviewNames[] = {"In A", "In B", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"};

    // Built once, on the first call, and shared by reference after that.
    static const std::vector<ArrayCase> cases = {
        {"Frame8", 8, Elem(&FrmCtrlControls::Frame8), ch,
         [](int i) { return QString::fromLatin1(i < 2 ? "Noise Gate" : "Limiter"); }},
        {"Text9", 8, Elem(&FrmCtrlControls::Text9), ch, any},
        {"Text10", 8, Elem(&FrmCtrlControls::Text10), ch, any},
        {"Text11", 8, Elem(&FrmCtrlControls::Text11), ch, any},
        {"Slider4", 8, Elem(&FrmCtrlControls::Slider4), ch, any},
        {"Slider5", 8, Elem(&FrmCtrlControls::Slider5), ch, any},
        {"Slider6", 8, Elem(&FrmCtrlControls::Slider6), ch, any},
        {"Label1", 48, Elem(&FrmCtrlControls::Label1),
         [](int i) { return i < 24 ? i / 3 : CrossoverChannel((i - 24) / 2).Channel; },
         [](int i) {
             // The first 24 labels go three to a channel, the other 24 two to a crossover. Label 7
             // is "Release" on tab 2 (7 / 3 = 2, 7 % 3 = 1); label 29 is "Frequency [Hz]" of
             // crossover 2. Because 24 is even, i % 2 needs no offset.
             const char* dyn[] = {"Thr [dBu]", "Release", "Attack"};
             const char* xo[] = {"Slope", "Frequency [Hz]"};
             return QString::fromLatin1(i < 24 ? dyn[i % 3] : xo[i % 2]);
         }},
        {"Command1", 8, Elem(&FrmCtrlControls::Command1), ch,
         [](int i) { return QString::fromLatin1(i < 2 ? "Flat Eq" : "Flat PEQ"); }},
        {"Frame1", 18, Elem(&FrmCtrlControls::Frame1),
         [](int i) { return i < 8 || i == 16 ? 8 : (i == 17 ? 10 : i - 8); },
         [channels](int i) {
             // Four groups share this array: 0 to 7 are the channel frames on the gains tab, 8 to
             // 15 the "Gain" frames on the channels' own tabs, 16 is the master frame, and 17 is
             // an untitled frame on the overview.
             return QString::fromLatin1(i < 8 ? channels[i] : i < 16 ? "Gain" : i == 16 ? "Master" : "");
         }},
        {"Frame2", 16, Elem(&FrmCtrlControls::Frame2), doubledGain, fixed("Phase")},
        {"Check2", 16, Elem(&FrmCtrlControls::Check2), doubledGain, fixed("180 '")},
        {"Text1", 16, Elem(&FrmCtrlControls::Text1), doubledGain, any},
        {"Check1", 16, Elem(&FrmCtrlControls::Check1), doubledGain, any},
        {"Slider1", 16, Elem(&FrmCtrlControls::Slider1), doubledGain, any},
        {"Frame11", 8, Elem(&FrmCtrlControls::Frame11), on(8), any},
        {"Shape1", 48, Elem(&FrmCtrlControls::Shape1), on(8), any},
        {"Label4", 112, Elem(&FrmCtrlControls::Label4), [](int i) { return i < 64 ? i / 8 : 8; },
         [](int i) {
             // The first 64 labels are eight scale marks for each channel tab, and the eighth of
             // each set is blank.
             const char* scale[] = {"+30", "+20", "+10", " 0", "-10", "-20", "-30", ""};
             const char* in[] = {"-24dB", "-18 dB", "-12 dB", "- 6 dB", "- 2 dB", " Clip"};
             const char* out[] = {"-24dB", "-18 dB", "-12 dB", "- 6 dB", "  Limit", " Clip"};
             if (i < 64) return QString::fromLatin1(scale[i % 8]);
             // From 64 on there are six labels to a channel, on the gains tab. Label 80 gives ch =
             // 16 / 6 = 2 and k = 4, so it is "  Limit" of the first output; at the same place an
             // input shows "- 2 dB".
             const int ch = (i - 64) / 6, k = (i - 64) % 6;
             return QString::fromLatin1(ch < 2 ? in[k] : out[k]);
         }},
        {"Frame10", 8, Elem(&FrmCtrlControls::Frame10), ch, any},
        {"Picture1", 8, Elem(&FrmCtrlControls::Picture1), ch, any},
        {"Label5", 44, Elem(&FrmCtrlControls::Label5), band,
         [](int b) { return QString::number(BandChannel(b).Position + 1); }},
        {"Check3", 8, Elem(&FrmCtrlControls::Check3), ch, fixed("Show cursor")},
        {"Option2", 18, Elem(&FrmCtrlControls::Option2), [](int i) { return i / 3 + 2; },
         [](int i) {
             // Three choices to each output: button 10 belongs to output 3, on tab 5, and 10 % 3 =
             // 1 makes it "Out + InputA".
             const char* views[] = {"Out only", "Out + InputA", "Out + InputB"};
             return QString::fromLatin1(views[i % 3]);
         }},
        // "View Out" followed by the number of tab t's w-th other output, ascending.
        {"Check4", 6, Elem(&FrmCtrlControls::Check4), output,
         [](int t) { return QStringLiteral("View Out%1").arg(t < 1 ? 2 : 1); }},
        {"Check5", 6, Elem(&FrmCtrlControls::Check5), output,
         [](int t) { return QStringLiteral("View Out%1").arg(t < 2 ? 3 : 2); }},
        {"Check6", 6, Elem(&FrmCtrlControls::Check6), output,
         [](int t) { return QStringLiteral("View Out%1").arg(t < 3 ? 4 : 3); }},
        {"Check7", 6, Elem(&FrmCtrlControls::Check7), output,
         [](int t) { return QStringLiteral("View Out%1").arg(t < 4 ? 5 : 4); }},
        {"Check8", 6, Elem(&FrmCtrlControls::Check8), output,
         [](int t) { return QStringLiteral("View Out%1").arg(t < 5 ? 6 : 5); }},
        {"Frame7", 12, Elem(&FrmCtrlControls::Frame7), crossover,
         [](int x) { return QString::fromLatin1(x % 2 ? "Low Pass filter" : "High Pass filter"); }},
        {"Text8", 12, Elem(&FrmCtrlControls::Text8), crossover, fixed("1000")},
        {"Combo2", 12, Elem(&FrmCtrlControls::Combo2), crossover, any},
        {"Frame3", 16, Elem(&FrmCtrlControls::Frame3), doubledDelay,
         [channels](int k) { return QString::fromLatin1(k < 8 ? channels[k] : "Delay"); }},
        {"Text2", 16, Elem(&FrmCtrlControls::Text2), doubledDelay, fixed("0.000")},
        {"UpDown2", 16, Elem(&FrmCtrlControls::UpDown2), doubledDelay, any},
        {"UpDown1", 16, Elem(&FrmCtrlControls::UpDown1), doubledDelay, any},
        {"Label3", 16, Elem(&FrmCtrlControls::Label3), doubledDelay, fixed("Fine")},
        {"Label2", 77, Elem(&FrmCtrlControls::Label2), Label2Tab,
         [](int i) {
             // The order of the units repeats on every equaliser: caption 30 is 30 % 4 = 2, "Oct".
             const char* peq[] = {"dB", "Hz", "Oct", "Adj"};
             const char* shelf[] = {"dB", "Hz"};
             // The shelf captions start at the even index 32, so i % 2 picks their unit directly.
             // The bound i <= 68 takes in the sixteen gain captions and the master, and the graph
             // captions after it are "Hz".
             return QString::fromLatin1(i < 32 ? peq[i % 4] : i < 52 ? shelf[i % 2] : i <= 68 ? "dB" : "Hz");
         }},
        {"Frame6", 10, Elem(&FrmCtrlControls::Frame6), shelf,
         [](int s) {
             // Filters 0 to 3 alternate between low and high; from 4 on the frame has one neutral
             // title, because the choice of Lo or Hi moves into the filter's own list.
             return QString::fromLatin1(s >= 4 ? "Shelving" : s % 2 ? "Hi-Shelving" : "Lo-Shelving");
         }},
        {"Slider3", 10, Elem(&FrmCtrlControls::Slider3), shelf, any},
        {"Text6", 10, Elem(&FrmCtrlControls::Text6), shelf, fixed("0.0")},
        {"Text7", 10, Elem(&FrmCtrlControls::Text7), shelf, fixed("1000")},
        {"Combo1", 10, Elem(&FrmCtrlControls::Combo1), shelf, any},
        {"Frame5", 8, Elem(&FrmCtrlControls::Frame5), ch, fixed("PEQ")},
        {"Slider2", 44, Elem(&FrmCtrlControls::Slider2), band, any},
        {"Text3", 44, Elem(&FrmCtrlControls::Text3), band, fixed("-13.2")},
        {"Text4", 44, Elem(&FrmCtrlControls::Text4), band, fixed("20000")},
        {"Text5", 44, Elem(&FrmCtrlControls::Text5), band, fixed("1.05")},
        {"UpDown3", 44, Elem(&FrmCtrlControls::UpDown3), band, any},
        {"Frame9", 6, Elem(&FrmCtrlControls::Frame9), output, fixed("Routing")},
        {"Combo3", 6, Elem(&FrmCtrlControls::Combo3), output, any},
        {"Option1", 2, Elem(&FrmCtrlControls::Option1), on(9),
         [](int i) { return QString::fromLatin1(i ? "Meter" : "Time"); }},
        {"Label100", 42, Elem(&FrmCtrlControls::Label100), on(10),
         [](int i) {
             // Ten labels for the two inputs, thirty for the six outputs, then two noise gates.
             // The outputs start at 10, a multiple of 5, so i % 5 serves both lists: 37 % 5 = 2 is
             // "Limiter".
             const char* in[] = {"Master", "Gain", "PEQ", "Delay", "Phase"};
             const char* out[] = {"X-over", "Delay", "Limiter", "Gain", "Phase"};
             return QString::fromLatin1(i >= 40 ? "NGate" : i < 10 ? in[i % 5] : out[i % 5]);
         }},
        {"Label200", 6, Elem(&FrmCtrlControls::Label200), on(10), fixed("+")},
        {"Label300", 8, Elem(&FrmCtrlControls::Label300), on(10),
         [overviewNames](int i) { return QString::fromLatin1(overviewNames[i]); }},
        {"Label400", 2, Elem(&FrmCtrlControls::Label400), on(10), any},
        {"Line6", 8, Elem(&FrmCtrlControls::Line6), on(10), any},
        {"Line7", 8, Elem(&FrmCtrlControls::Line7), on(10), any},
        {"Line1000", 6, Elem(&FrmCtrlControls::Line1000), on(10), any},
        {"Line1100", 6, Elem(&FrmCtrlControls::Line1100), on(10), any},
        {"Line1", 6, Elem(&FrmCtrlControls::Line1), on(9), any},
        {"Line2", 6, Elem(&FrmCtrlControls::Line2), on(9), any},
        {"Line5", 6, Elem(&FrmCtrlControls::Line5), on(9), any},
    };
    return cases;
}

// Walks the table and reports failures by array name and index, so a control on the wrong tab is
// named directly in the output.
TEST_F(CtrlControlsTest, EveryArrayElementIsPresentOnItsTabWithItsText) {
    for (const ArrayCase& c : ArrayCases()) {
        for (int i = 0; i < static_cast<int>(c.size); ++i) {
            SCOPED_TRACE(testing::Message() << c.name << "(" << i << ")");
            QWidget* w = c.element(*frm, i);
            // An ASSERT, because the checks after it dereference the widget; a missing element
            // ends the whole test here.
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(TabOf(w), c.tab(i));
            if (c.text) {
                EXPECT_EQ(TextOf(w), c.text(i));
            }
        }
        // One element past the end is not part of the array.
        EXPECT_THROW(c.element(*frm, static_cast<int>(c.size)), std::out_of_range) << c.name;
    }
    // A band's marker lies inside the graph of its channel.
    for (int b = 0; b < kBandCount; ++b)
        EXPECT_EQ(frm->Label5[At(b)]->parentWidget(), frm->Picture1[At(BandChannel(b).Channel)]) << b;
}

TEST_F(CtrlControlsTest, SinglesTabsAndToolbar) {
    const char* tabs[] = {"In A",  "In B",  "Out 1", "Out 2",  "Out 3",   "Out 4",
                          "Out 5", "Out 6", "Gains", "Delays", "Overview"};
    ASSERT_EQ(frm->SSTab1->count(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(frm->SSTab1->tabText(i), QString::fromLatin1(tabs[i]));

    // The position in this list is the index in Command2, which other tests rely on when they
    // click the disconnect button as Command2[5].
    const char* buttons[] = {"Load Preset from PC",
                             "Save Preset to PC",
                             "Store Preset to device",
                             "Read Preset from device",
                             "Password",
                             "Unconnect device",
                             nullptr,
                             "Edit Names",
                             "Copy Input",
                             "Copy Output"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Index 6 has no button: the array keeps a null pointer there, so code that walks Command2
        // has to test each element before using it.
        if (!buttons[i]) {
            EXPECT_EQ(frm->Command2[At(i)], nullptr);
            continue;
        }
        ASSERT_NE(frm->Command2[At(i)], nullptr);
        EXPECT_EQ(frm->Command2[At(i)]->text(), QString::fromLatin1(buttons[i]));
        EXPECT_TRUE(frm->Command2[At(i)]->isEnabled());
    }

    EXPECT_EQ(TabOf(frm->Slider100), 8);
    EXPECT_EQ(TabOf(frm->Text100), 8);
    EXPECT_EQ(TabOf(frm->Combo4), 8);
    EXPECT_EQ(frm->Label6->text(), QStringLiteral("Select input"));
    EXPECT_EQ(TabOf(frm->Frame4), 9);
    EXPECT_EQ(frm->Frame4->title(), QStringLiteral("Units"));
    EXPECT_EQ(TabOf(frm->Line3), 9);
    EXPECT_EQ(TabOf(frm->Line4), 9);

    // A second window beside the fixture's, with a number of its own, shows the state before a
    // load: the plain caption without a device ID, and the timer not running.
    FrmCtrl unloaded(app, controls, 999);
    EXPECT_EQ(unloaded.windowTitle(), QStringLiteral("Orvix-A Parameters Control"));
    EXPECT_FALSE(unloaded.Timer1->isActive());
}

// By default a QComboBox makes its first item current when it is filled from empty, so the -1
// checked here is a state the window has to bring about on purpose.
TEST_F(CtrlControlsTest, ListsAreFilledWithNothingSelected) {
    struct Case {
        QComboBox* combo;
        QStringList items;
    };
    std::vector<Case> cases = {{frm->Combo4, List({"Analog", "Digital"})}};
    for (int x = 0; x < kCrossoverCount; ++x)
        cases.push_back({frm->Combo2[At(x)], List({"    Bypass", "- 6 dB/oct Bw", "-12dB/oct Bw", "-12dB/oct Lz",
                                                   "-12dB/oct Bs", "-12dB/oct Cv", "-18dB/oct Bw", "-18dB/oct Cv",
                                                   "-24dB/oct Bw", "-24dB/oct Lz", "-24dB/oct Cv"})});
    // The first four filters have a fixed direction and offer just the order. The others serve as
    // low or high shelf, so their list names both directions and has five items.
    for (int s = 0; s < kShelfCount; ++s)
        cases.push_back(
            {frm->Combo1[At(s)], s < 4 ? List({"Bypass", " 1' ord", " 2' ord"})
                                       : List({" Bypass", "1' ord Lo", "2' ord Lo", "1' ord Hi", "2' ord Hi"})});
    for (int o = 0; o < kOutputCount; ++o) cases.push_back({frm->Combo3[At(o)], List({"In A", "In B", "In A+B"})});
    for (const Case& c : cases) {
        EXPECT_EQ(ItemsOf(c.combo), c.items);
        EXPECT_EQ(c.combo->currentIndex(), -1);
    }
}

TEST_F(CtrlControlsTest, SlidersAndUpDownsHaveTheirRanges) {
    struct Case {
        const char* name;
        std::function<QSlider*(int)> slider;
        int count;
        // A function of the index because Slider4 differs by channel: its maximum is 10 on the two
        // inputs and 60 on the outputs.
        std::function<int(int)> max;
    };
    const auto all = [](int m) { return [m](int) { return m; }; };
    // clang-format off
    const Case sliders[] = {
        {"Slider4", [this](int i) { return frm->Slider4[At(i)]; }, 8, [](int ch) { return ch < 2 ? 10 : 60; }},
        {"Slider5", [this](int i) { return frm->Slider5[At(i)]; }, 8, all(18)},
        {"Slider6", [this](int i) { return frm->Slider6[At(i)]; }, 8, all(29)},
        {"Slider1", [this](int i) { return frm->Slider1[At(i)]; }, 16, all(120)},
        {"Slider100", [this](int) { return frm->Slider100; }, 1, all(120)},
        {"Slider3", [this](int i) { return frm->Slider3[At(i)]; }, 10, all(36)},
        {"Slider2", [this](int i) { return frm->Slider2[At(i)]; }, 44, all(150)},
    };
    // clang-format on
    for (const Case& c : sliders)
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(testing::Message() << c.name << "(" << i << ")");
            QSlider* s = c.slider(i);
            EXPECT_EQ(s->minimum(), 0);
            EXPECT_EQ(s->maximum(), c.max(i));
            EXPECT_EQ(s->orientation(), Qt::Vertical);
        }
    for (int k = 0; k < 16; ++k) {
        // The coarse value stops at 2500. The fine one stops at 47 because a fine step is 0.021 of
        // a coarse one: 47 * 0.021 = 0.987 still fits below one whole step, and 48 would exceed
        // it.
        EXPECT_EQ(frm->UpDown2[At(k)]->Max(), 2500);
        EXPECT_EQ(frm->UpDown1[At(k)]->Max(), 47);
    }
    // Sixty bandwidth codes, 0 to 59; a typed bandwidth of 3.5 lands on the last one.
    for (int b = 0; b < kBandCount; ++b) EXPECT_EQ(frm->UpDown3[At(b)]->Max(), 59);
}

}  // namespace
}  // namespace orvix
