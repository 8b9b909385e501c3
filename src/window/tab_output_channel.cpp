#include "window/tab_output_channel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

#include "window/build_helpers.h"
#include "window/channel_blocks.h"

namespace orvix {

// Signal order: routing, limiter, equaliser, shelving and the high-pass and low-pass filters on
// top; below them the gain and delay beside the channel's graph.
QWidget* BuildOutputChannelTab(FrmCtrlControls& c, ChannelIndex ch) {
    const OutputIndex o = ch - 2;
    auto* page = new QWidget;
    QGridLayout* g = build::Grid(page);
    g->setSpacing(4);

    auto* crossovers = new QVBoxLayout;
    crossovers->setSpacing(4);
    crossovers->addWidget(blocks::Crossover(c, 2 * o));
    crossovers->addWidget(blocks::Crossover(c, 2 * o + 1));

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(blocks::Routing(c, o));
    top->addWidget(blocks::Dynamics(c, ch));
    top->addWidget(blocks::Equaliser(c, ch), 1);
    top->addWidget(blocks::Shelving(c, FirstShelf(ch)));
    top->addLayout(crossovers);

    auto* gainDelay = new QVBoxLayout;
    gainDelay->setSpacing(4);
    gainDelay->addWidget(blocks::Gain(c, ch + kChannelCount), 1);
    gainDelay->addWidget(blocks::Delay(c, ch + kChannelCount, ctrl::kDelayTitle));

    g->addLayout(top, 0, 0, 1, 2);
    g->addLayout(gainDelay, 1, 0);
    g->addWidget(blocks::Graph(c, ch), 1, 1);
    g->setRowStretch(0, 1);
    return page;
}

} // namespace orvix
