/*
 * Translates between the control layer's plain values and Qt's types: texts, colours, fonts, mouse
 * and key states, text positions and file filters. Texts pass through to_qstring as UTF-8, and
 * positions are converted by recoding the text before them, because one side counts bytes and the
 * other UTF-16 units. qt_font and install_font_substitutes read the same family table, so fonts
 * built here and fonts Qt picks by name agree. Apart from that last function, which changes Qt's
 * application-wide substitutions, nothing here keeps state.
 */
#include "qt/qt_convert.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace lumetra {

// Goes by the length, so embedded zero bytes are kept. Invalid UTF-8 turns into replacement
// characters and does not survive a round trip through to_std.
QString to_qstring(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_std(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString with_line_breaks(const std::string& text)
{
    QString out = to_qstring(text);
    // The pair goes first: otherwise the CR of a CR LF would become a line break of its own and
    // "a\r\nb" would show an empty line.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QColor qt_color(Color color)
{
    // The top bit marks a system colour and the low byte chooses it: 0x80000005 gives the
    // palette's Base. The palette is read at each call, so a later call follows a changed theme.
    // An index without a case goes on to to_rgb.
    if (color & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (color & 0xFF) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0F: return palette.color(QPalette::Button);
        case 0x12: return palette.color(QPalette::ButtonText);
        case 0x10: return palette.color(QPalette::Dark);
        case 0x14: return palette.color(QPalette::Light);
        case 0x0D: return palette.color(QPalette::Highlight);
        case 0x0E: return palette.color(QPalette::HighlightedText);
        default: break;
        }
    }
    const Rgb rgb = to_rgb(color);
    return QColor(rgb.r, rgb.g, rgb.b);
}

namespace {

// The families the program names, each drawn with its metric-compatible Liberation
// family: fontconfig alone would pick a wider face for some of them.
struct FamilyMatch {
    const char* family;
    const char* drawn_with;
};
constexpr FamilyMatch family_matches[] = {
    {"MS Sans Serif", "Liberation Sans"}, {"Microsoft Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},     {"Times New Roman", "Liberation Serif"},      {"Courier New", "Liberation Mono"},
};

// The family a font of the program is drawn with ("MS Sans Serif": "Liberation Sans").
QString drawn_family(const std::string& family)
{
    const QString name = to_qstring(family);
    // Whole names are compared, in any letter case: "ARIAL" matches, "Arial Narrow" does not and
    // is returned as it stands.
    for (const FamilyMatch& m : family_matches)
        if (name.compare(QLatin1String(m.family), Qt::CaseInsensitive) == 0) return QLatin1String(m.drawn_with);
    return name;
}

}  // namespace

QFont qt_font(const Font& font)
{
    QFont out;
    const QString drawn = drawn_family(font.name);
    // The named family stays as the fallback where Liberation is missing.
    out.setFamilies(drawn == to_qstring(font.name) ? QStringList{drawn} : QStringList{drawn, to_qstring(font.name)});
    // Qt refuses a point size of zero or less, so an unset size becomes 8.25.
    out.setPointSizeF(font.size > 0 ? font.size : 8.25);
    out.setBold(font.bold);
    out.setItalic(font.italic);
    out.setUnderline(font.underline);
    return out;
}

// Horizontal only; a caller that wants vertical alignment adds its own flag.
Qt::Alignment qt_alignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::right: return Qt::AlignRight;
    case Alignment::center: return Qt::AlignHCenter;
    case Alignment::left: break;
    }
    return Qt::AlignLeft;
}

// For the one button that caused an event; other buttons, such as back and forward, give 0.
std::int16_t mouse_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mouse::left;
    case Qt::RightButton: return mouse::right;
    case Qt::MiddleButton: return mouse::middle;
    default: return 0;
    }
}

// For the buttons held down together, added up as bits: left and right held give mouse::left |
// mouse::right.
std::int16_t mouse_buttons(Qt::MouseButtons buttons)
{
    std::int16_t out = 0;
    if (buttons & Qt::LeftButton) out |= mouse::left;
    if (buttons & Qt::RightButton) out |= mouse::right;
    if (buttons & Qt::MiddleButton) out |= mouse::middle;
    return out;
}

std::int16_t shift_state(Qt::KeyboardModifiers modifiers)
{
    std::int16_t out = 0;
    if (modifiers & Qt::ShiftModifier) out |= shift_keys::shift;
    if (modifiers & Qt::ControlModifier) out |= shift_keys::ctrl;
    if (modifiers & Qt::AltModifier) out |= shift_keys::alt;
    return out;
}

// Counts the UTF-16 units in the first byte_offset bytes: in "éa", offset 2 gives 1, as "é" takes
// two bytes. Offsets outside the text are moved to its nearest end.
int qt_index(const std::string& utf8, int byte_offset)
{
    const int clamped = std::clamp(byte_offset, 0, static_cast<int>(utf8.size()));
    return static_cast<int>(QString::fromUtf8(utf8.data(), clamped).size());
}

int byte_offset(const QString& text, int qt_index)
{
    // QString::left returns the whole text for a negative count, so a negative index is raised to
    // 0 first. One past the end gives the full byte length.
    return static_cast<int>(text.left(std::max(0, qt_index)).toUtf8().size());
}

QStringList qt_name_filters(const std::string& filter)
{
    const QStringList parts = to_qstring(filter).split(QLatin1Char('|'));
    QStringList out;
    // A bare pattern, "*.lmt", lists the files it matches.
    if (parts.size() == 1) {
        if (!parts[0].trimmed().isEmpty()) out << parts[0].trimmed();
        return out;
    }
    // Descriptions and patterns alternate; a last description without a pattern is dropped, so
    // "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of a filter.
        const QString tail = QLatin1Char('(') + patterns + QLatin1Char(')');
        // "Images|*.png;*.jpg" becomes "Images (*.png *.jpg)", while "Project files (*.lmt)"
        // already ends in its pattern and is not given it twice.
        out << (description.endsWith(tail) ? description : description + QLatin1Char(' ') + tail);
    }
    return out;
}

void install_font_substitutes()
{
    for (const FamilyMatch& m : family_matches)
        QFont::insertSubstitution(QLatin1String(m.family), QLatin1String(m.drawn_with));
}

}  // namespace lumetra
