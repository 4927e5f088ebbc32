#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <string>

#include "platform/control.h"

namespace lumetra {

QString to_qstring(const std::string& text);
std::string to_std(const QString& text);
// CR LF, a lone CR and a lone LF each become one line break.
QString with_line_breaks(const std::string& text);

// &HBBGGRR, or a system colour taken from the application's palette.
QColor qt_color(Color color);
QFont qt_font(const Font& font);
Qt::Alignment qt_alignment(Alignment alignment);

std::int16_t mouse_button(Qt::MouseButton button);
std::int16_t mouse_buttons(Qt::MouseButtons buttons);
std::int16_t shift_state(Qt::KeyboardModifiers modifiers);

// Texts are UTF-8 in the control layer, where SelStart counts bytes.
int qt_index(const std::string& utf8, int byte_offset);
int byte_offset(const QString& text, int qt_index);

// "Project files (*.lmt)|*.lmt|All files (*.*)|*.*", or a bare "*.lmt", as the name
// filters of a file dialog.
QStringList qt_name_filters(const std::string& filter);

// The same families for fonts that Qt picks by name (message boxes, printing).
void install_font_substitutes();

}  // namespace lumetra
