// Program writes and user events of the controls: a handler runs once per change and nested
// inside the write, and never for a re-chosen combo item, a clicked option that was selected, or a
// slider write.
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/qt_controls.h"

namespace orvix {
namespace {

// A shown window, so that the mouse and keys reach its controls as the user's would.
class QtControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        layout = new QVBoxLayout(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    template <class W>
    W* Add(W* w) {
        layout->addWidget(w);
        w->show();  // a child added to a shown window would only show later
        layout->activate();
        return w;
    }

    QWidget window;
    QVBoxLayout* layout = nullptr;
    std::vector<std::string> log;
};

TEST_F(QtControlsTest, ComboWriteRaisesOnlyWhenTheSelectionChanges) {
    auto* combo = Add(new QComboBox);
    FillList(*combo, {"a", "b", "c"});
    EXPECT_EQ(combo->currentIndex(), -1);  // no selection until the code selects one
    OnListClick(*combo, [&] { log.push_back(combo->currentText().toStdString()); });
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);

    EXPECT_TRUE(SetListIndex(*combo, 1));
    EXPECT_TRUE(SetListIndex(*combo, 1));
    EXPECT_FALSE(SetListIndex(*combo, 3));
    EXPECT_FALSE(SetListIndex(*combo, -1));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_EQ(changed.count(), 0);  // Qt's own signal stays blocked during the write

    FillList(*combo, {"x", "y"});
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(QtControlsTest, ComboUserChoiceRaisesButReChoosingTheSelectedItemDoesNot) {
    auto* combo = Add(new QComboBox);
    FillList(*combo, {"a", "b", "c"});
    OnListClick(*combo, [&] { log.push_back("old"); });
    OnListClick(*combo, [&] { log.push_back(combo->currentText().toStdString()); });  // replaces
    SetListIndex(*combo, 0);

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);  // the user moves to "b"
    emit combo->activated(1);              // and picks "b" again from the list
    combo->setCurrentIndex(2);             // the list's pick of "c"
    emit combo->activated(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(QtControlsTest, HandlerThatWritesItsOwnComboRunsNested) {
    auto* combo = Add(new QComboBox);
    FillList(*combo, {"0", "1", "2"});
    // The rule of an ID list: choosing 0 selects 1 instead.
    OnListClick(*combo, [&] {
        log.push_back("enter " + combo->currentText().toStdString());
        if (combo->currentIndex() == 0) SetListIndex(*combo, 1);
        log.push_back("leave " + combo->currentText().toStdString());
    });
    SetListIndex(*combo, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 0", "enter 1", "leave 1", "leave 1"}));
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(QtControlsTest, CheckBoxRaisesForEveryUserClickAndForWritesThatChangeIt) {
    auto* box = Add(new QCheckBox("box"));
    OnCheckClick(*box, [&] { log.push_back(box->isChecked() ? "on" : "off"); });
    QSignalSpy toggled(box, &QAbstractButton::toggled);

    SetCheckValue(*box, true);
    SetCheckValue(*box, true);
    EXPECT_EQ(toggled.count(), 0);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    SetCheckValue(*box, false);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(QtControlsTest, OptionRaisesOnlyWhenItWasNotSelected) {
    auto* a = Add(new QRadioButton("a"));
    auto* b = Add(new QRadioButton("b"));
    OnOptionClick(*a, [&] { log.push_back("a"); });
    OnOptionClick(*b, [&] { log.push_back("b"); });

    SelectOption(*a);
    SelectOption(*a);
    QTest::mouseClick(a, Qt::LeftButton);  // already selected
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Space);  // already selected
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(a->isChecked());
    SelectOption(*a);
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(QtControlsTest, SliderWriteNeverRaisesButAUserMoveDoes) {
    auto* slider = Add(new QSlider(Qt::Vertical));
    slider->setRange(0, 10);
    OnScroll(*slider, [&] { log.push_back(std::to_string(slider->value())); });

    SetSliderValue(*slider, 5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_TRUE(log.empty());
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(log, (std::vector<std::string>{"6"}));
}

}  // namespace
}  // namespace orvix
