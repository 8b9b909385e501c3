// A core header that breaks the layer rule: the layer check must name both lines.
#pragma once

#include <QString>

#include "ui/window/FrmCtrl.h"
