// The demo loaders on a Speakers.cfg in a fresh application folder, and the factory settings a
// demo device starts with.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/tables.h"
#include "core/link/bus_scan.h"
#include "core/link/demo_password.h"
#include "core/link/speakers_file.h"
#include "core/params/dev_flags.h"

#include "link/link_rig.h"
#include "sim/speakers_file_writer.h"
#include "startup/temp_folder.h"

namespace orvix {
namespace {

// Sets or removes an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before Set runs, because the pointer from getenv
        // may no longer be valid once the environment changes.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    // An empty old_ means the variable did not exist, so it is removed again instead of being set
    // to an empty string. Nested scopes unwind from the inside out, each restoring what it found.
    ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
    // A copy would restore the old value a second time, at the end of its own life.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Null removes the variable. On Windows an empty value is how _putenv_s removes one, so there
    // an empty string and null have the same effect.
    void Set(const char* value) {
#ifdef _WIN32
        _putenv_s(name_, value ? value : "");
#else
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
#endif
    }
    // Only the pointer is kept, so the name must outlive this object; the destructor still uses
    // it.
    const char* name_;
    std::optional<std::string> old_;
};

using Loader = void (*)(App&);

SpeakerRecord Listed(std::int16_t id, std::int16_t present) { return SpeakerRecord{id, {}, present}; }

bool HasFactoryImage(const DevImage& image) {
    for (int i = 0; i < kBlockSize; ++i)
        if (image.ParamImage(i) != FactoryImage[static_cast<std::size_t>(i)]) return false;
    return true;
}

// Looks at the whole image, not just the settings block, so one byte written anywhere shows that
// the device was touched.
bool IsBlank(const DevImage& image) {
    for (std::uint8_t b : image.Bytes)
        if (b != 0) return false;
    return true;
}

class DemoDevicesTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        // Fresh takes the folder from Dir(), so the base class has to be set up first.
        TempFolderTest::SetUp();
        Fresh();
    }

    // A new program on this folder, in demo mode.
    void Fresh() {
        // Destroys the previous program along with its state, boxes and frame log; references from
        // app(), Image() or Rec() taken earlier are dangling afterwards. Files in the folder stay,
        // so a list can be written before or after this call.
        rig.emplace();
        App& a = rig->app;
        a.state.startup.AppPath = Dir();
        a.state.link.DemoMode = true;
    }

    void WriteList(std::vector<SpeakerRecord> records) {
        // Pads the list to one record for each possible ID, so a test names only the records it
        // cares about. The parameter is a copy and the caller's vector keeps its length.
        records.resize(kDevCount);
        ASSERT_TRUE(WriteSpeakersCfg(Dir(), records));
    }

    void ExpectEndedWithoutDevices() {
        // Exactly one box is expected, so the rig must be new for each load; a second load on the
        // same rig would leave two. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(rig->prompter.boxes.size(), 1u);
        const test::ShownBox& box = rig->prompter.boxes[0];
        EXPECT_EQ(box.text, "      Devices not found!");
        EXPECT_EQ(box.title, "Exit");
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_TRUE(rig->programEnd.ended);
    }

    App& app() { return rig->app; }
    DevImage& Image(int id) { return app().state.params.DevImage.at(static_cast<std::size_t>(id)); }
    DevRec& Rec(int id) { return app().state.params.DevRec.at(static_cast<std::size_t>(id)); }

    // Removes the password variable for the whole test, so a value set on the machine running it
    // cannot change the expected "000000".
    ScopedEnv env{kDemoPasswordVariable, nullptr};
    std::optional<test::LinkRig> rig;
};

TEST_F(DemoDevicesTest, NoListedDeviceEndsTheProgram) {
    const Loader loaders[] = {LoadDemoDevices, LoadDemoSingle};
    for (const Loader load : loaders) {
        // The second loader would otherwise find the list written for the first one and not the
        // missing file this half is about.
        std::filesystem::remove(Dir() / "Speakers.cfg");
        Fresh();
        load(app());
        ExpectEndedWithoutDevices();
        EXPECT_TRUE(std::filesystem::exists(Dir() / "Speakers.cfg"));  // opening created it
        EXPECT_EQ(std::filesystem::file_size(Dir() / "Speakers.cfg"), 0u);
        EXPECT_EQ(app().state.devices.LastFound, -1);

        Fresh();
        // Now the file exists and has records, but none is listed: Present 0 must end the program
        // just as a missing file does.
        WriteList({Listed(0, 0), Listed(1, 0)});
        load(app());
        ExpectEndedWithoutDevices();
    }
    EXPECT_TRUE(rig->Frames().empty());
}

TEST_F(DemoDevicesTest, SeveralDevicesAreListedByTheirRecordsIds) {
    std::vector<SpeakerRecord> records(kDevCount);
    records[2] = Listed(2, 1);
    records[5] = Listed(5, 0);
    records[7] = Listed(500, 0);  // not listed: its Id is never used
    // The record's position and its Id differ on purpose: the factory image must land in device
    // 12, while image 9 stays blank.
    records[9] = Listed(12, -1);  // any non-zero value lists it
    WriteList(records);

    LoadDemoDevices(app());

    const DeviceListState& d = app().state.devices;
    EXPECT_EQ(d.LastFound, 1);
    EXPECT_EQ(d.FoundId[0], 2);
    EXPECT_EQ(d.FoundId[1], 12);
    EXPECT_EQ(d.SpkRec[9].Id, 12);
    EXPECT_TRUE(HasFactoryImage(Image(2)));
    EXPECT_TRUE(HasFactoryImage(Image(12)));
    EXPECT_TRUE(IsBlank(Image(5)));
    EXPECT_TRUE(IsBlank(Image(9)));
    EXPECT_TRUE(rig->prompter.boxes.empty());
    EXPECT_FALSE(rig->programEnd.ended);
}

TEST_F(DemoDevicesTest, SingleDeviceTakesTheFirstListedRecordUnderTheSelectedId) {
    std::vector<SpeakerRecord> records(kDevCount);
    records[2] = Listed(2, 1);
    records[9] = Listed(9, 1);
    WriteList(records);
    // 4 matches no record, so the checks can tell the selected ID from the record's own: record 2
    // is the first listed one and has its Id rewritten to 4, and record 9 is left alone.
    app().state.select.SelectedId = 4;

    LoadDemoSingle(app());

    const DeviceListState& d = app().state.devices;
    EXPECT_EQ(d.LastFound, 0);
    EXPECT_EQ(d.FoundId[0], 4);
    EXPECT_EQ(d.SpkRec[2].Id, 4);
    EXPECT_EQ(d.SpkRec[9].Id, 9);
    EXPECT_TRUE(HasFactoryImage(Image(4)));
    EXPECT_EQ(Rec(4).CurrentPresetName, "Factory Preset");
    EXPECT_TRUE(IsBlank(Image(2)));
    EXPECT_TRUE(IsBlank(Image(9)));
    EXPECT_EQ(Rec(9).CurrentPresetName, "");
    EXPECT_FALSE(rig->programEnd.ended);
}

// An ID that cannot name a device ends the program before any device is set up.
TEST_F(DemoDevicesTest, IdOutsideTheBusEndsTheProgram) {
    struct Case {
        Loader load;
        std::int16_t badRecordId;  // listed in record 5; 0 = no bad record
        int selected;
    };
    // clang-format off
    const Case cases[] = {
        {LoadDemoDevices, 33, 1}, {LoadDemoDevices, -1, 1}, {LoadDemoSingle, 33, 1},
        {LoadDemoSingle, 0, 33},  {LoadDemoSingle, 0, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        Fresh();
        std::vector<SpeakerRecord> records(kDevCount);
        records[1] = Listed(1, 1);
        if (c.badRecordId != 0) records[5] = Listed(c.badRecordId, 1);
        WriteList(records);
        app().state.select.SelectedId = c.selected;

        c.load(app());

        ExpectEndedWithoutDevices();
        // Device 1 is valid and comes first in the file. Its blank image shows that all IDs are
        // checked before the first device is set up.
        EXPECT_TRUE(IsBlank(Image(1))) << c.badRecordId << " " << c.selected;
    }
}

TEST_F(DemoDevicesTest, DemoDeviceStartsFromTheFactorySettings) {
    DevImage& image = Image(6);
    DevRec& rec = Rec(6);
    image.Bytes.fill(0xEE);  // what the demo defaults leave alone stays as it was
    // Every flag and field is set to something other than its demo default, so a value that is
    // right afterwards was written by InitDemoDevice and not left over.
    rec.StatusBit2 = rec.StatusBit3 = rec.InputSource = rec.DelayUnits = rec.SystemLock = true;
    rec.Mute.fill(true);
    rec.PresetUsed.fill(reg::SlotMarker);
    rec.PresetName.fill("old name");
    rec.Gain[3] = 5.5;
    app().state.SavedSource[6] = 1;

    InitDemoDevice(app(), 6);

    EXPECT_TRUE(HasFactoryImage(image));
    EXPECT_EQ(image.ParamImage(432), 0xEE);
    // 32 is 1 << 5, which agrees with StatusBit5 being the one flag set in the record below:
    // register mirror and record must tell the same.
    EXPECT_EQ(image.RegMirror(reg::RegFlags), 32);
    EXPECT_EQ(image.RegMirror(reg::RegMuteMask), 0);
    EXPECT_EQ(image.RegMirror(reg::RegCurrentPresetName), 0xEE);
    EXPECT_EQ(image.RegMirror(reg::RegSlotMarker), 0xEE);
    EXPECT_EQ(image.ViewBlock(0), 0xEE);
    EXPECT_EQ(FlagsOf(rec), (DevFlags{.StatusBit5 = true}));
    for (bool m : rec.Mute) EXPECT_FALSE(m);
    EXPECT_EQ(std::string(rec.Pwd.begin(), rec.Pwd.end()), "000000");
    for (int p = 0; p < kPresetCount; ++p) {
        EXPECT_EQ(rec.PresetUsed[static_cast<std::size_t>(p)], 0) << p;
        EXPECT_EQ(rec.PresetName[static_cast<std::size_t>(p)], "  Preset Empty  ") << p;
        // Each name takes 16 register bytes from 0x40 on, so preset 1 fills 0x50 to 0x5F. The text
        // is padded to exactly 16 characters and overwrites the whole slot.
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(image.RegMirror(0x40 + 16 * p + c), "  Preset Empty  "[c]) << p << " " << c;
    }
    EXPECT_EQ(rec.PresetUsed[8], reg::SlotMarker);  // the slot no dialog offers
    EXPECT_EQ(rec.PresetName[8], "old name");
    EXPECT_EQ(rec.CurrentPresetName, "Factory Preset");
    EXPECT_EQ(rec.Gain[3], 5.5);
    EXPECT_EQ(app().state.SavedSource[6], 1);
    EXPECT_TRUE(rig->Frames().empty());
}

TEST_F(DemoDevicesTest, DemoPasswordComesFromTheEnvironmentAtEachUse) {
    {
        ScopedEnv set(kDemoPasswordVariable, "Qw3rt!");
        InitDemoDevice(app(), 3);
        EXPECT_EQ(std::string(Rec(3).Pwd.begin(), Rec(3).Pwd.end()), "Qw3rt!");
    }
    // The inner scope has ended and the variable is gone again, so the same device falls back to
    // "000000"; a password remembered from the first call would show here.
    InitDemoDevice(app(), 3);
    EXPECT_EQ(std::string(Rec(3).Pwd.begin(), Rec(3).Pwd.end()), "000000");
}

}  // namespace
}  // namespace orvix
