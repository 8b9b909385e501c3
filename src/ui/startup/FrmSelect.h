// The connection dialog: link type, connection kind, the single device's ID, the ID list and the
// COM port. It leaves its choices in app.state.select and keeps the list and the port in TenDev.cfg
// and init.cfg. ">>" accepts it; every other close asks whether to end the program.
#pragma once

#include <array>
#include <filesystem>

#include <QDialog>

#include "core/startup/config_files.h"

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvix {

class App;

class FrmSelect : public QDialog {
    Q_OBJECT
public:
    static constexpr int kListEntries = 20;  // list entries edited here (DevIdList 0..19)
    // Outer widths: the left column only, with entries 1 to 10, with entries 11 to 20.
    static constexpr int kWidthLeft = 2805;
    static constexpr int kWidthTen = 5190;
    static constexpr int kWidthTwenty = 7600;
    static constexpr int kClientWidth = 7515;
    static constexpr int kClientHeight = 5280;
    static constexpr int kBorderTwips = kWidthTwenty - kClientWidth;  // both side borders together

    // Runs Form_Load; the caller shows the dialog with exec(). Accepted after ">>"; Rejected when
    // the exit question was confirmed and the program's end returned (only a test's does).
    explicit FrmSelect(App& app, QWidget* parent = nullptr);

    int FormWidthTwips() const { return formWidth_; }

    // The controls, under their designer names and indexes.
    QGroupBox* Frame5 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    std::array<QGroupBox*, 2> Frame4{};
    std::array<QLabel*, kListEntries> Label1{};
    std::array<QComboBox*, kListEntries> Combo3{};

public slots:
    // Escape closes the way the title-bar button does: through the exit question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void WireEvents();

    void Form_Load();
    void Option2_Click(int Index);
    void Option1_Click(int Index);
    void Combo2_Click();
    void Combo3_Click(int Index);
    void Combo1_Click();
    void Command1_Click(int Index);
    void Form_QueryUnload(bool& Cancel);
    bool AllIdsDifferent10() const;
    bool AllIdsDifferent20() const;
    bool AllIdsDifferent(int count) const;

    void SetFormWidth(int twips);
    // The first file that cannot be read or written is reported; the dialog goes on without it.
    void CheckCfgResult(CfgResult result, const std::filesystem::path& file);

    App& app_;
    int formWidth_ = kWidthLeft;
    bool cfgFailureReported_ = false;
};

}  // namespace orvix
