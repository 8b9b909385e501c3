#include "ui/window/tab_input_channel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/window/build_helpers.h"
#include "ui/window/channel_blocks.h"

namespace orvix {

// Signal order: the noise gate, the equaliser and the two shelving filters on top; below them the
// gain and delay beside the channel's graph (LayOutChannelTab).
QWidget* BuildInputChannelTab(FrmCtrlControls& c, ChannelIndex ch, QWidget* parent) {
    auto* page = new QWidget(parent);
    QGridLayout* g = build::Grid(page);
    g->setSpacing(4);

    auto* shelves = new QVBoxLayout;
    shelves->setSpacing(4);
    shelves->addWidget(blocks::Shelving(c, FirstShelf(ch)));
    shelves->addWidget(blocks::Shelving(c, FirstShelf(ch) + 1));

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(blocks::Dynamics(c, ch));
    top->addWidget(blocks::Equaliser(c, ch), 1);
    top->addLayout(shelves);

    blocks::LayOutChannelTab(c, ch, *g, top);
    return page;
}

}  // namespace orvix
