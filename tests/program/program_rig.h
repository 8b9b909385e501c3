// The program as main() builds it (the real serial port, the steady clock, the real windows),
// started in a folder of its own against orvix-devsim on a pty. Only the message boxes (a script)
// and the preset file dialog are stand-ins. The rig drives the windows as a user would and reads
// what the devices received (devsim's frame log) and what they hold (devsim's state file).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/link/protocol.h"

#include "ui/link/FrmSearchNet.h"
#include "ui/startup/FrmSelect.h"
#include "ui/startup/program.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/control_windows.h"

#include "sim/devsim_process.h"
#include "startup/temp_folder.h"
#include "support/fake_file_chooser.h"
#include "support/frame_log.h"
#include "support/grid_clicks.h"
#include "support/scripted_prompter.h"

namespace orvix::test {

// Bounds of the waits for the program; none of them is a link time-out.
inline constexpr int kStartUpMs = 30000;  // splash, dialog, scan and the name pass
inline constexpr int kStepMs = 10000;     // a frame that is sent without an answer to reach devsim

// A message box as the user must see it.
struct Box {
    std::string text;
    std::string title;
    MsgIcon icon;
    MsgButtons buttons;
    MsgAnswer defaultButton;
};

inline Box Question(const std::string& text, const std::string& title, MsgAnswer defaultButton) {
    return {text, title, MsgIcon::None, MsgButtons::YesNo, defaultButton};
}
inline constexpr const char* kSure = "               Are you sure ? ";

// What one simulated device holds.
struct DeviceState {
    std::vector<std::uint8_t> running;  // 432 bytes
    std::vector<std::uint8_t> memory;   // registers 0x00..0xFF and the preset areas
    std::vector<std::uint8_t> Memory(int address, int count) const {
        return {memory.begin() + address, memory.begin() + address + count};
    }
};

inline std::string Hex(int id, std::uint8_t cmd, const DataBytes& d = {}) { return HexLine(BuildFrame(id, cmd, d)); }

// The user picks an item of a drop-down list.
inline void Choose(QComboBox* c, int item) {
    c->setCurrentIndex(item);
    emit c->activated(item);
}
inline void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// A check box is clicked on its box.
inline void Click(QCheckBox* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    const QRect box = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, box.center());
}

// The script of message boxes; with `echo` on it also writes each box to standard error, for a
// death test to match what was shown before the program ended.
class EchoingPrompter : public ScriptedPrompter {
public:
    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                   MsgAnswer defaultButton) override {
        if (echo) {
            std::fprintf(stderr, "box [%s] [%s] icon=%d buttons=%d default=%d\n", text.c_str(), title.c_str(),
                         static_cast<int>(icon), static_cast<int>(buttons), static_cast<int>(defaultButton));
            std::fflush(stderr);
        }
        return ScriptedPrompter::Show(text, title, icon, buttons, defaultButton);
    }
    bool echo = false;
};

class ProgramRig : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        oldFolder_ = std::filesystem::current_path();
        // main() takes the current directory as the application folder.
        std::filesystem::current_path(Dir());
    }
    void TearDown() override {
        program.reset();
        platform.reset();
        devsim.Stop();
        std::filesystem::current_path(oldFolder_);
        TempFolderTest::TearDown();
    }

    // Serves `ids` on COM1 of the folder; `names` are the devices' name registers, `more` further
    // options of devsim.
    void StartDevsim(const QString& ids, const std::map<int, QString>& names = {}, const QStringList& more = {}) {
        QStringList args{"--dir", Path(""), "--com",   "1",       "--ids",
                         ids,     "--log",  LogPath(), "--state", Path("devsim.state")};
        for (const auto& [id, name] : names) args << "--name" << QString::number(id) + "=" + name;
        args << more;
        ASSERT_TRUE(devsim.Start(ORVIX_DEVSIM_PATH, args)) << devsim.ErrorOutput().toStdString();
    }

    // Starts the program as main() does; `choose` makes the user's choices in the connection
    // dialog when the splash shows it (">>" is clicked afterwards). Returns once the device
    // list has read every device's name; without `readNames`, as soon as the list is shown, its
    // name pass held before its first tick for the test to run (List()->Timer1_Timer()).
    void StartProgram(const std::function<void(FrmSelect&)>& choose, bool readNames = true) {
        platform = std::make_unique<QtPlatform>(std::filesystem::current_path().string());
        program = std::make_unique<Program>(platform->Services(prompter));
        program->app.fileChooser = &files;
        bool chosen = false;
        WhenModal<FrmSelect>([&](FrmSelect& d) {
            choose(d);
            chosen = true;
            QTest::mouseClick(d.Command1[0], Qt::LeftButton);  // ">>"
        });
        program->Start();
        if (readNames) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return List() && List()->Label1->isHidden(); }, kStartUpMs));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return List() != nullptr; }, kStartUpMs));
            List()->Timer1->stop();
            ASSERT_FALSE(List()->Label1->isHidden());  // its tick comes a second after the list
        }
        EXPECT_TRUE(chosen);
        EXPECT_FALSE(program->splash.isVisible());
        EXPECT_TRUE(program->mainWindow.isVisible());
    }

    // The start-up of one device `id` named `name` over RS485 ("with one device"), on COM 1;
    // `more` and `readNames` as for StartDevsim and StartProgram.
    void StartWithOneDevice(int id, const QString& name, const QStringList& more = {}, bool readNames = true) {
        StartDevsim(QString::number(id), {{id, name}}, more);
        StartProgram(
            [id](FrmSelect& d) {
                test::Click(d.Option2[1]);  // RS485, one device
                test::Choose(d.Combo2, id);
                test::Choose(d.Combo1, 1);
            },
            readNames);
    }

    // Runs `inside` on the modal dialog of type D as soon as one is shown (its exec() is running).
    template <typename D>
    void WhenModal(std::function<void(D&)> inside) {
        auto* poll = new QTimer(QApplication::instance());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, inside] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d) return;
            poll->stop();
            poll->deleteLater();
            inside(*d);
        });
        poll->start(10);
    }

    FrmSearchNet* List() const { return program->mainWindow.findChild<FrmSearchNet*>(); }
    ControlWindows* Windows() const { return program->mainWindow.findChild<ControlWindows*>(); }
    std::vector<std::string> ListRows() const {
        std::vector<std::string> rows;
        QTableWidget* grid = List()->MSFlexGrid1;
        for (int r = 0; r < grid->rowCount(); ++r)
            rows.push_back(grid->item(r, 0) ? grid->item(r, 0)->text().toStdString() : std::string());
        return rows;
    }
    // The window of device `id`, or nullptr.
    FrmCtrl* WindowOf(int id) const {
        const WindowTable& t = program->app.state.windows;
        for (int w = 0; w < kWindowCount; ++w) {
            const auto& e = t.WinTab[static_cast<std::size_t>(w)];
            if (e.InUse && e.DevSlot == id && Windows()->CtrlWin(w)) return Windows()->CtrlWin(w);
        }
        return nullptr;
    }
    // A double click on the row, as the user opens a device; the opening runs inside it.
    FrmCtrl* OpenFromList(int row, int id) {
        test::DoubleClickRow(*List()->MSFlexGrid1, row);
        return WindowOf(id);
    }
    static void ShowTab(FrmCtrl& w, int tab) {
        QTabBar* bar = w.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        ASSERT_EQ(w.SSTab1->currentIndex(), tab);
    }

    // The boxes shown since the last call, each compared in every field.
    void ExpectBoxes(const std::vector<Box>& expected) {
        const std::vector<ShownBox> shown(prompter.boxes.begin() + static_cast<long>(boxesSeen_), prompter.boxes.end());
        boxesSeen_ = prompter.boxes.size();
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(expected[i].text);
            EXPECT_EQ(shown[i].text, expected[i].text);
            EXPECT_EQ(shown[i].title, expected[i].title);
            EXPECT_EQ(shown[i].icon, expected[i].icon);
            EXPECT_EQ(shown[i].buttons, expected[i].buttons);
            EXPECT_EQ(shown[i].defaultButton, expected[i].defaultButton);
        }
    }

    // The request frames devsim received since the last call, as hex lines. The level meter
    // polls of a window on its "Gains" tab run on their own timer and are left out.
    std::vector<std::string> TakeFrames() {
        std::vector<std::string> lines = ReadLines(LogPath());
        const std::size_t seen = std::min(framesSeen_, lines.size());
        framesSeen_ = lines.size();
        std::vector<std::string> frames;
        for (auto it = lines.begin() + static_cast<long>(seen); it != lines.end(); ++it)
            if (it->substr(9, 2) != "12") frames.push_back(*it);
        return frames;
    }
    // Waits until devsim has logged a frame since the last TakeFrames that `matches`.
    bool AwaitFrame(const std::function<bool(const std::string&)>& matches) {
        return QTest::qWaitFor(
            [&] {
                const std::vector<std::string> lines = ReadLines(LogPath());
                return std::any_of(lines.begin() + static_cast<long>(std::min(framesSeen_, lines.size())), lines.end(),
                                   matches);
            },
            kStepMs);
    }
    bool AwaitFrame(const std::string& line) {
        return AwaitFrame([&](const std::string& l) { return l == line; });
    }

    std::map<int, DeviceState> State() const {
        std::map<int, DeviceState> state;
        for (const std::string& line : ReadLines(Path("devsim.state"))) {
            int id = -1;
            char what[16] = {};
            int used = 0;
            if (std::sscanf(line.c_str(), "%d %15s %n", &id, what, &used) != 2) continue;
            std::vector<std::uint8_t> bytes;
            for (std::size_t i = static_cast<std::size_t>(used); i + 1 < line.size(); i += 2)
                bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
            (std::string(what) == "running" ? state[id].running : state[id].memory) = bytes;
        }
        return state;
    }
    DeviceState Device(int id) const { return State()[id]; }

    QString Path(const QString& name) const { return QString::fromStdString((Dir() / name.toStdString()).string()); }
    QString LogPath() const { return Path("frames.log"); }

    static std::vector<std::string> ReadLines(const QString& path) { return ReadLogLines(path.toStdString()); }

    sim::DevsimProcess devsim;
    EchoingPrompter prompter;
    FakeFileChooser files;
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<Program> program;

private:
    std::filesystem::path oldFolder_;
    std::size_t boxesSeen_ = 0;
    std::size_t framesSeen_ = 0;
};

}  // namespace orvix::test
