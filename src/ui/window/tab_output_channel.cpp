#include "ui/window/tab_output_channel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/window/build_helpers.h"
#include "ui/window/channel_blocks.h"

namespace orvix {

// Signal order: routing, limiter, equaliser, shelving and the high-pass and low-pass filters on
// top; below them the gain and delay beside the channel's graph (LayOutChannelTab).
QWidget* BuildOutputChannelTab(FrmCtrlControls& c, ChannelIndex ch, QWidget* parent) {
    const OutputIndex o = ch - 2;
    auto* page = new QWidget(parent);
    QGridLayout* g = build::Grid(page);
    g->setSpacing(4);

    auto* crossovers = new QVBoxLayout;
    crossovers->setSpacing(4);
    crossovers->addWidget(blocks::Crossover(c, 2 * o));
    crossovers->addWidget(blocks::Crossover(c, 2 * o + 1));

    // The routing stands above the shelving filter to save width.
    auto* routingShelf = new QVBoxLayout;
    routingShelf->setSpacing(4);
    routingShelf->addWidget(blocks::Routing(c, o));
    routingShelf->addWidget(blocks::Shelving(c, FirstShelf(ch)), 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addLayout(routingShelf);
    top->addWidget(blocks::Dynamics(c, ch));
    top->addWidget(blocks::Equaliser(c, ch), 1);
    top->addLayout(crossovers);

    blocks::LayOutChannelTab(c, ch, *g, top);
    return page;
}

}  // namespace orvix
