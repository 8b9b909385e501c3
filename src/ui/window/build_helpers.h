// Small makers the tab builders share, so that every tab's controls look and size alike.
#pragma once

#include <span>
#include <string_view>

#include "ui/common/qt_text.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QSlider;
class QWidget;

namespace orvix::build {

inline constexpr int kTextHeight = 18;
inline constexpr int kMargin = 3;
inline constexpr int kSpacing = 2;

QGroupBox* Frame(std::string_view title);
QGridLayout* Grid(QWidget* owner);
QLabel* Caption(std::string_view text);
QLineEdit* TextBox(std::string_view design, int widthPx);
// A vertical slider 0..max with its minimum at the top; it grows with the room it is given.
QSlider* VSlider(int max, int minHeightPx);
// A drop-down list filled with `items` and nothing selected.
QComboBox* List(std::span<const std::string_view> items, int widthPx);

}  // namespace orvix::build
