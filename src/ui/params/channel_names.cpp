// Channel names: shown on every part of the control window that names a channel, and the
// outputs' names stored in the image and sent.
#include "ui/params/channel_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include "core/common/code_page.h"

#include "ui/params/block_controls.h"
#include "ui/params/block_procedures.h"
#include "ui/window/FrmCtrl.h"
#include "ui/window/click_label.h"
#include "ui/window/graph_procedures.h"

namespace orvix {

using namespace blocks;

namespace {

// Names are typed text: UTF-8 in the program, whatever characters they hold.
QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ChannelNames ShownChannelNames(const FrmCtrl& frm) {
    ChannelNames names;
    for (ChannelIndex i = 0; i < kChannelCount; ++i)
        if (const ClickLabel* label = frm.Label300[At(i)]) names[At(i)] = label->text().toStdString();
    return names;
}

void ApplyChannelNames(App& app, FrmCtrl& frm) { ApplyChannelNames(app, frm, ShownChannelNames(frm)); }

void ApplyChannelNames(App& app, FrmCtrl& frm, const ChannelNames& names) {
    const int dev = CurrentDev(app);
    if (dev < 0) return;
    DevImage& image = app.state.params.DevImage[At(dev)];

    // A fill that neither sends nor draws paints nothing until it ends, so walking the tabs would
    // only show and hide every page for nothing (and clear graphs its caller redraws): each name
    // goes straight onto its tab. Such a fill puts back the tab it started on, so the current tab
    // is left alone here (a switch disables and enables updates of every control).
    const bool walkTabs = app.link.SendsRequests() || !app.state.ctrl.NoRedraw;

    // Each output's request comes before that output's captions; the captions are painted at once,
    // since the next request holds the interface.
    for (ChannelIndex i = 0; i < kChannelCount; ++i) {
        const std::string& name = names[At(i)];
        if (!IsInputChannel(i) &&
            app.link.SendCommand(dev, CmdChannelName, StoreOutputName(image, i - 2, Utf8ToCp1252(name))))
            return;
        frm.Label300[At(i)]->setText(Text(name));
        PaintBeforeRequest(app, *frm.Label300[At(i)]);
        app.state.ChanName[At(dev)][At(i)] = name;
        frm.Frame1[At(i)]->setTitle(Text(name));
        PaintBeforeRequest(app, *frm.Frame1[At(i)]);
        frm.Frame3[At(i)]->setTitle(Text(name));
        PaintBeforeRequest(app, *frm.Frame3[At(i)]);
        if (walkTabs) frm.SSTab1->setCurrentIndex(i);
        frm.SSTab1->setTabText(walkTabs ? frm.SSTab1->currentIndex() : i, Text(name));
    }

    for (OutputIndex o = 0; o < kOutputCount; ++o) {
        frm.Option2[At(3 * o + 1)]->setText(Text("Out + " + names[0]));
        frm.Option2[At(3 * o + 2)]->setText(Text("Out + " + names[1]));
    }

    // Box w of output t's tab shows another output j; its caption also tells j's graph view.
    for (int w = 0; w < ctrl::kOverlayChecks; ++w) {
        for (OutputIndex t = 0; t < kOutputCount; ++t) {
            const OutputIndex j = ctrl::OverlayOutput(t, w);
            if (j < 0) continue;
            const std::string caption = ViewOutName(names[At(OutputChannel(j))], ViewMode(app, j));
            frm.OverlayChecks(t)[At(w)]->setText(Text(caption));
        }
    }
}

}  // namespace orvix
