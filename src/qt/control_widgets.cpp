/*
 * The Qt widgets here show a form's controls, and the two text widgets leave editing to the
 * TextBox behind them. Keys, pastes and cuts pass through TextInput, which hands them to the box
 * inside FormWindow's deliver(), so the widget does not change its own text. The box counts bytes
 * of UTF-8 while Qt counts UTF-16 units, so each position is converted on its way across.
 * Selections travel both ways, by take_selection() to the box and show_selection() to the widget,
 * and keep_model_selection_ stops one from setting off the other. The remaining widgets do their
 * own painting, layout or font handling.
 */
#include "qt/control_widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "qt/form_window.h"
#include "qt/qt_convert.h"

namespace lumetra {

namespace {

// The length comes from the lead byte alone: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A byte that
// cannot start a character counts as 1, so a scan over malformed text still moves forward.
int utf8_length(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The stored selection may reach outside the text, so it is cut to fit: with 5 bytes of text, a
// start of 3 and a length of 9 give {3, 2}. Callers can then use the pair for substr and erase
// without a range check.
std::pair<int, int> selection_of(const TextBox& box)
{
    const int size = static_cast<int>(box.Text().size());
    const int start = std::clamp(box.SelStart, 0, size);
    return {start, std::clamp(box.SelLength, 0, size - start)};
}

// Runs the box's GotFocus; true when that moved the box's selection.
bool deliver_focus(FormWindow& window, TextBox* box)
{
    const std::pair<int, int> before(box->SelStart, box->SelLength);
    window.deliver([box] { box->user_focus(); });
    return before != std::pair<int, int>(box->SelStart, box->SelLength);
}

QString clipboard_text(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return QGuiApplication::clipboard()->text(mode);
}

}  // namespace

QString shown_text(const std::string& text, bool multi_line)
{
    return multi_line ? with_line_breaks(text) : to_qstring(text);
}

// For a multi-line box the index is the length of the shown form of everything before the offset,
// so line breaks count just as shown_text() displays them. An offset outside the text is moved to
// its nearer end.
int shown_index(const std::string& text, int offset, bool multi_line)
{
    const int clamped = std::clamp(offset, 0, static_cast<int>(text.size()));
    if (!multi_line) return qt_index(text, clamped);
    return static_cast<int>(with_line_breaks(text.substr(0, static_cast<std::size_t>(clamped))).size());
}

// The multi-line case walks the bytes and counts the positions Qt would count, a CR LF pair being
// one. In "a\r\nb" index 2 is reached after the letter and the pair, which gives offset 3. An
// index inside a surrogate pair gives the offset after the whole character, and one past the end
// gives the size of the text.
int text_offset(const std::string& text, int index, bool multi_line)
{
    if (!multi_line) return byte_offset(to_qstring(text), index);
    int count = 0;
    std::size_t i = 0;
    while (i < text.size() && count < index) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            i += 2;
            ++count;
            continue;
        }
        const int length = utf8_length(static_cast<unsigned char>(text[i]));
        count += length == 4 ? 2 : 1;  // outside the basic plane a character is two UTF-16 units
        i += static_cast<std::size_t>(length);
    }
    // A character cut off at the end of the text would otherwise carry the offset past it.
    return static_cast<int>(std::min(i, text.size()));
}

// ---------------------------------------------------------------------------

TextInput::TextInput(FormWindow& window, TextBox& box) : window_(&window), box_(&box) {}

bool TextInput::refuses_unfiltered_input() const
{
    // A key handler filters what is typed; text that would pass around it is refused.
    return static_cast<bool>(box_->on_key_press);
}

// True means the key is finished with, even if nothing came of it; false hands it to the Qt
// widget, which keeps caret movement, Copy and Select All. The standard shortcuts have to be
// tested before the Ctrl+letter case: Ctrl+V would otherwise arrive at the box as control code 22
// instead of pasting.
bool TextInput::key_press(QKeyEvent* event)
{
    TextBox* box = box_;
    if (event->matches(QKeySequence::Paste)) {
        paste(clipboard_text());
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return true;
    }
    if (event->matches(QKeySequence::Delete)) {
        delete_forward();
        return true;
    }
    // These are swallowed, since the widget would carry them out on its own text and the box would
    // not learn of it.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteStartOfWord) ||
        event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine))
        return true;

    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        window_->enter_pressed(*box);
        return true;
    }
    if (key == Qt::Key_Escape) {
        window_->escape_pressed(box);
        return true;
    }
    if (key == Qt::Key_Backspace) {
        window_->deliver([box] { box->user_type(keys::backspace); });
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    // Ctrl together with Alt is let through to the text case, because AltGr is reported that way
    // on Windows and characters typed with it would be lost here.
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier)) {
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) return false;
        // Ctrl+letter reaches the key press as its control code, as on any desktop.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Ctrl+A counts from 1, so Ctrl+B is sent as 2.
            const auto code = static_cast<std::int16_t>(key - Qt::Key_A + 1);
            window_->deliver([box, code] { box->user_type(code); });
            return true;
        }
        return false;
    }
    const QString text = event->text();
    // Arrow and function keys carry no printable text and fall through to the widget.
    if (!text.isEmpty() && text.at(0).isPrint()) {
        type_text(text);
        return true;
    }
    return false;
}

// Typed keys, text committed by an input method and pastes into a box with a key handler all
// arrive here. "1\t2\n" is typed as "12". The beep sounds when the box reports that it did not
// take the text.
void TextInput::type_text(const QString& text)
{
    // Control characters come as keys of their own: a tab or line break in pasted
    // text is not typed.
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32 && c.unicode() != 127) printable += c;
    TextBox* box = box_;
    const std::string typed = to_std(printable);
    window_->deliver([box, typed] {
        if (!box->user_type_text(typed)) QApplication::beep();
    });
}

// The order of the checks matters: a locked box refuses first, then a one-line box shortens the
// text, and only then is it decided whether the text is typed or inserted whole.
void TextInput::paste(const QString& text)
{
    if (box_->Locked) {
        QApplication::beep();
        return;
    }
    QString insert = text;
    if (!box_->MultiLine) {
        // Only the first line goes into a one-line box: "12\r\n34" pastes as "12". Text that
        // begins with a line break leaves nothing to insert.
        const qsizetype end = insert.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (end >= 0) insert.truncate(end);
    }
    // A key handler filters a paste as it filters typing: what it discards is
    // dropped, and line breaks, which typing cannot insert either, go.
    if (refuses_unfiltered_input()) {
        type_text(insert);
        return;
    }
    if (box_->MultiLine) {
        // Pairs are reduced to a single LF first, because replacing LF directly would turn an
        // existing "\r\n" into "\r\r\n". The text "a\r\nb\nc" ends up with CR LF at both breaks.
        insert.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        insert.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    TextBox* box = box_;
    const std::string bytes = to_std(insert);
    window_->deliver([box, bytes] { box->user_insert_text(bytes); });
}

// Without a selection the clipboard keeps what it has. A locked box still has its selection
// copied, but its text stays.
void TextInput::cut()
{
    const auto [start, length] = selection_of(*box_);
    if (length == 0) return;
    QGuiApplication::clipboard()->setText(to_qstring(box_->Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length))));
    // Removing text is no typing: the key press does not see it, as with Delete.
    if (box_->Locked) return;
    TextBox* box = box_;
    window_->deliver([box] { box->user_insert_text(std::string()); });
}

// The new text is worked out on a copy and handed to the box as a whole. With no selection the
// character after the caret goes, and at the end of the text nothing happens.
void TextInput::delete_forward()
{
    // Delete never reaches the key press, on any desktop; it edits the text directly.
    TextBox* box = box_;
    window_->deliver([box] {
        // The selection is read inside the delivered function, so it is the one in force when the
        // edit runs.
        const auto [start, length] = selection_of(*box);
        std::string next = box->Text();
        if (length > 0) {
            next.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
        } else if (start < static_cast<int>(next.size())) {
            // A CR LF pair is removed as one, and any other character with all its bytes: "é"
            // takes 2. Removing a single byte would leave half a break or broken UTF-8.
            const int n = next[static_cast<std::size_t>(start)] == '\r' && start + 1 < static_cast<int>(next.size()) &&
                                  next[static_cast<std::size_t>(start) + 1] == '\n'
                              ? 2
                              : utf8_length(static_cast<unsigned char>(next[static_cast<std::size_t>(start)]));
            next.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(n));
        } else {
            return;
        }
        box->user_replace_text(next);
        // The caret is placed only if the box now holds exactly this text. If the change was not
        // taken, or a handler put other text there, start may no longer fit.
        if (box->Text() == next) {
            box->SelStart = start;
            box->SelLength = 0;
        }
    });
}

// ---------------------------------------------------------------------------

namespace {

// The changes go through the TextInput, just as the keys do, while Copy and Select All come from
// the widget, as they leave the text alone. Cut and Delete need both a selection and an unlocked
// box.
void edit_menu(QWidget& widget, QContextMenuEvent* event, TextInput& input, bool has_selection, const std::function<void()>& copy,
               const std::function<void()>& select_all, const TextBox& box)
{
    QMenu menu(&widget);
    const bool editable = !box.Locked;
    QAction* cut = menu.addAction(QObject::tr("Cu&t"));
    cut->setEnabled(has_selection && editable);
    QAction* copy_action = menu.addAction(QObject::tr("&Copy"));
    copy_action->setEnabled(has_selection);
    QAction* paste = menu.addAction(QObject::tr("&Paste"));
    paste->setEnabled(editable && !clipboard_text().isEmpty());
    QAction* remove = menu.addAction(QObject::tr("&Delete"));
    remove->setEnabled(has_selection && !box.Locked);
    menu.addSeparator();
    QAction* all = menu.addAction(QObject::tr("Select &All"));
    // exec() waits for the choice and returns null when the menu is dismissed, which matches none
    // of the actions below.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == cut) input.cut();
    else if (chosen == copy_action) copy();
    else if (chosen == paste) input.paste(clipboard_text());
    else if (chosen == remove) input.delete_forward();
    else if (chosen == all) select_all();
}

}  // namespace

LineTextBox::LineTextBox(FormWindow& window, TextBox& box, QWidget* parent)
    : QLineEdit(parent), window_(&window), box_(&box), input_(window, box)
{
    // Dragged or dropped text would be moved by the widget itself, past input_ and the box.
    setDragEnabled(false);
    setAcceptDrops(false);
    // The program's narrow number boxes hold five digits: the text goes one pixel
    // nearer the frame on each side than the widget's own padding puts it.
    setTextMargins(-1, 0, -1, 0);
    // Both signals are needed: moving the caret with nothing selected changes no selection, and
    // extending one must be noticed too.
    connect(this, &QLineEdit::selectionChanged, this, [this] { take_selection(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { take_selection(); });
}

// Carries the user's selection to the box. It must stay silent while the window is being brought
// in line with its controls, or while this widget sets its own selection, since those signals come
// from the program and not from the user.
void LineTextBox::take_selection()
{
    if (!window_->alive() || window_->syncing() || keep_model_selection_) return;
    const QString shown = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    box_->SelStart = byte_offset(shown, start);
    // The length is the difference of two byte offsets, as characters differ in size: both
    // characters of "é1" selected make 2 units but 3 bytes.
    box_->SelLength = byte_offset(shown, start + length) - box_->SelStart;
}

// Carries the box's selection to the widget, in the opposite direction to take_selection(). A
// selection that already matches is left untouched, so no signals are sent for it.
void LineTextBox::show_selection()
{
    if (!window_->alive()) return;
    const std::string& t = box_->Text();
    const auto [start_byte, length_bytes] = selection_of(*box_);
    const int start = shown_index(t, start_byte, false);
    // As on any desktop, a box without the focus hides its selection (the control keeps it).
    const int end = hasFocus() ? shown_index(t, start_byte + length_bytes, false) : start;
    const int shown_start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int shown_length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    if (shown_start == start && shown_length == end - start) return;
    // Without this flag the signals sent below would come back through take_selection(), and a box
    // out of focus, shown with a bare caret, would lose its stored SelLength.
    keep_model_selection_ = true;
    if (end > start) {
        setSelection(start, end - start);
    } else {
        deselect();
        setCursorPosition(start);
    }
    keep_model_selection_ = false;
}

void LineTextBox::keyPressEvent(QKeyEvent* event)
{
    if (input_.key_press(event)) event->accept();
    else QLineEdit::keyPressEvent(event);
}

// Only committed text is used, and it takes the same way as typed text. The event is not passed
// on, because QLineEdit would insert the text itself.
void LineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) input_.type_text(event->commitString());
    event->accept();
}

// Qt gives the focus before it delivers the press of the same click, so focusInEvent() has already
// told hold_ whether to keep the selection. A press passed on would put the caret where the mouse
// is.
void LineTextBox::mousePressEvent(QMouseEvent* event)
{
    if (hold_.press()) event->accept();
    else QLineEdit::mousePressEvent(event);
}

// During a held click a move would drag out a new selection over the kept one.
void LineTextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (hold_.holding()) event->accept();
    else QLineEdit::mouseMoveEvent(event);
}

void LineTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The hold ends before anything else, so the early return for the middle button cannot leave
    // it on.
    const bool held = hold_.release();
    // The middle button pastes the selection on some desktops: a paste like any other.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        input_.paste(clipboard_text(QClipboard::Selection));
        event->accept();
        return;
    }
    if (held) event->accept();
    else QLineEdit::mouseReleaseEvent(event);
}

void LineTextBox::focusInEvent(QFocusEvent* event)
{
    // The control keeps its own selection; the widget would select all on a Tab.
    keep_model_selection_ = true;
    QLineEdit::focusInEvent(event);
    keep_model_selection_ = false;
    // The widget has the focus now, so the selection hidden without it appears again. This comes
    // before GotFocus, whose handler may then set another.
    show_selection();
    if (window_->focus_counts(event->reason())) {
        // A click that brought the focus leaves the selection that GotFocus made.
        const bool moved = deliver_focus(*window_, box_);
        hold_.focus_came(moved && event->reason() == Qt::MouseFocusReason);
    }
}

// The widget may not see the mouse button's release once the focus is gone, so the hold ends here.
// The last call then reduces the visible selection to a caret while the box keeps its own.
void LineTextBox::focusOutEvent(QFocusEvent* event)
{
    hold_.release();
    keep_model_selection_ = true;
    QLineEdit::focusOutEvent(event);
    keep_model_selection_ = false;
    show_selection();
}

void LineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // selectAll() runs with the flag off, so its signals take the new selection to the box.
    edit_menu(*this, event, input_, hasSelectedText(), [this] { copy(); }, [this] { selectAll(); }, *box_);
}

// ---------------------------------------------------------------------------

MultiLineTextBox::MultiLineTextBox(FormWindow& window, TextBox& box, QWidget* parent)
    : QPlainTextEdit(parent), window_(&window), box_(&box), input_(window, box)
{
    setAcceptDrops(false);
    // Undo of the widget's own document would bring back text without the box knowing.
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A box of the program has no scroll bars, and a one-line box must show its
    // line: the document gets the slim margin of a single-line box.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    // The box fills its field itself and draws a plain one-pixel frame on its very
    // edge, in the outline colour of a one-line box: the styled frame of a scroll
    // area sits a device pixel inside, and at a fractional scale the viewport's
    // fill, rounded outwards, covered its right and bottom edges.
    viewport()->setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // Qt draws a plain frame in the WindowText colour, so that role is changed; the text itself
    // uses another role. Each colour group is darkened from its own window colour, so inactive and
    // disabled boxes keep a frame that suits them.
    QPalette colors = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colors.setColor(group, QPalette::WindowText, colors.color(group, QPalette::Window).darker(140));
    setPalette(colors);
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { take_selection(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { take_selection(); });
}

// Setting the option lays the whole document out again, so an unchanged alignment returns early.
void MultiLineTextBox::set_alignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    if (option.alignment() == alignment) return;
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

// setPlainText() puts the caret at the start and signals it. The flag keeps that position from
// replacing the box's selection, which show_selection() can then restore.
void MultiLineTextBox::show_text()
{
    keep_model_selection_ = true;
    setPlainText(shown_text(box_->Text(), true));
    keep_model_selection_ = false;
}

// The positions are converted against the box's text, so the widget must be showing that same
// text. Selecting just the break in "a\r\nb" covers one position in Qt but gives a SelLength of 2.
void MultiLineTextBox::take_selection()
{
    if (!window_->alive() || window_->syncing() || keep_model_selection_) return;
    const QTextCursor cursor = textCursor();
    const std::string& t = box_->Text();
    box_->SelStart = text_offset(t, cursor.selectionStart(), true);
    box_->SelLength = text_offset(t, cursor.selectionEnd(), true) - box_->SelStart;
}

void MultiLineTextBox::show_selection()
{
    if (!window_->alive()) return;
    const std::string& t = box_->Text();
    const auto [start_byte, length_bytes] = selection_of(*box_);
    const int start = shown_index(t, start_byte, true);
    const int end = hasFocus() ? shown_index(t, start_byte + length_bytes, true) : start;
    // textCursor() returns a copy: nothing moves on screen until setTextCursor() hands it back.
    QTextCursor cursor = textCursor();
    if (cursor.selectionStart() == start && cursor.selectionEnd() == end) return;
    keep_model_selection_ = true;
    cursor.setPosition(start);
    // KeepAnchor leaves the anchor at start and moves only the caret, which makes the range
    // between them the selection.
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    keep_model_selection_ = false;
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    if (input_.key_press(event)) event->accept();
    else QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // As in the one-line box, text still being composed is not shown; it appears once it is
    // committed.
    if (!event->commitString().isEmpty()) input_.type_text(event->commitString());
    event->accept();
}

void MultiLineTextBox::focusInEvent(QFocusEvent* event)
{
    // The steps follow the one-line box: Qt's handling with the signals ignored, then the box's
    // selection, then GotFocus.
    keep_model_selection_ = true;
    QPlainTextEdit::focusInEvent(event);
    keep_model_selection_ = false;
    show_selection();
    if (window_->focus_counts(event->reason())) {
        // A click that brought the focus leaves the selection that GotFocus made.
        const bool moved = deliver_focus(*window_, box_);
        hold_.focus_came(moved && event->reason() == Qt::MouseFocusReason);
    }
}

void MultiLineTextBox::mousePressEvent(QMouseEvent* event)
{
    if (hold_.press()) event->accept();
    else QPlainTextEdit::mousePressEvent(event);
}

void MultiLineTextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (hold_.holding()) event->accept();
    else QPlainTextEdit::mouseMoveEvent(event);
}

// The middle button needs no case of its own here: the widget's paste of the selection arrives
// through insertFromMimeData().
void MultiLineTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (hold_.release()) event->accept();
    else QPlainTextEdit::mouseReleaseEvent(event);
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event)
{
    hold_.release();
    keep_model_selection_ = true;
    QPlainTextEdit::focusOutEvent(event);
    keep_model_selection_ = false;
    show_selection();
}

// Content without a text form, such as a bare image, is refused.
bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

// Qt's own ways of pasting end in this call, so sending it to input_ applies the same lock, key
// handler and line break rules as the paste key.
void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    input_.paste(source->text());
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    edit_menu(*this, event, input_, textCursor().hasSelection(), [this] { copy(); }, [this] { selectAll(); }, *box_);
}

// ---------------------------------------------------------------------------

CaptionFrame::CaptionFrame(QWidget* parent) : QGroupBox(parent) {}

// The frame is a dark rectangle with a light one shifted by a pixel, and its top line runs through
// the middle of the caption. drawRect() covers one pixel more than the rectangle's size, hence the
// reductions: in a widget 200 wide the dark lines span columns 0 to 198 and the light ones 1 to
// 199.
void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString text = title();
    const int top = text.isEmpty() ? 0 : metrics.height() / 2;
    const QPalette& colors = palette();
    const QRect border(0, top, width() - 1, height() - top - 1);
    painter.setPen(colors.color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(colors.color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    if (text.isEmpty()) return;
    // The style decides whether access keys are underlined; in either case the "&" itself is not
    // drawn.
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const int flags = mnemonic | Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    constexpr int indent = 6, padding = 2;
    const QRect shown = metrics.boundingRect(QRect(0, 0, width(), metrics.height()), flags, text);
    // The caption keeps 6 pixels free at both ends. In a frame 100 wide, a text of 200 is cut to a
    // field of 88, and in a frame narrower than 12 the width becomes 0 rather than negative.
    const QRect caption(indent, 0, std::min(shown.width() + 2 * padding, std::max(0, width() - 2 * indent)), metrics.height());
    // This wipes out the frame lines behind the caption, so it has to come after them and before
    // the text.
    painter.fillRect(caption, colors.color(QPalette::Window));
    style()->drawItemText(&painter, caption.adjusted(padding, 0, 0, 0), flags, colors, isEnabled(), text, QPalette::WindowText);
}

// A repaint that does not touch the text avoids drawing it again, which relies on text_area()
// never being too small.
void TextLabel::paintEvent(QPaintEvent* event)
{
    if (event->rect().intersects(text_area())) {
        QLabel::paintEvent(event);
        return;
    }
    // Only the frame, if any, lies in the dirty area.
    QFrame::paintEvent(event);
}

// The measurement is kept until the text, font, contents rectangle or flags differ from those it
// was made with, so repeated paints cost only the comparison.
QRect TextLabel::text_area()
{
    // The access key's "&" is measured as a character: a little wider, never narrower.
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect contents = contentsRect();
    if (measured_.area.isNull() || measured_.text != text() || measured_.font != font() || measured_.contents != contents ||
        measured_.flags != flags) {
        measured_ = {text(), font(), contents, flags, {}};
        // Room for antialiasing, overhangs and the access key's underline.
        measured_.area = fontMetrics().boundingRect(contents, flags, text()).adjusted(-3, -3, 3, 3);
        // A null area stands for "not measured yet", so a null result is replaced by one pixel;
        // otherwise each call would measure again.
        if (measured_.area.isNull()) measured_.area = QRect(0, 0, 1, 1);
    }
    return measured_.area;
}

PanelFrame::PanelFrame(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

// The caption is drawn over the finished frame and wraps within its contents. The active colours
// also serve a window in the background, so the caption's colour depends only on whether the panel
// is enabled.
void PanelFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(caption_alignment) | Qt::TextWordWrap, caption);
}

// Both functions must be set, since calling an empty std::function throws. They are moved into the
// connections and live as long as those do.
SpinArrows::SpinArrows(QWidget* parent, std::function<void()> up, std::function<void()> down) : QWidget(parent)
{
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setAccessibleName(tr("Up"));
    down_->setAccessibleName(tr("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // Holding an arrow down sends clicked again and again, so the function runs once for each
        // repeat.
        b->setAutoRepeat(true);
        // A click on an arrow leaves the focus where it is, so no box loses it and no GotFocus
        // follows.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [up = std::move(up)] { up(); });
    connect(down_, &QToolButton::clicked, this, [down = std::move(down)] { down(); });
}

void SpinArrows::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 17 is split into 8 and 9.
    down_->setGeometry(0, half, width(), height() - half);
}

// QComboBox answers a font change by passing the font on to its popup list. While no item view
// exists yet, that part is skipped and the layout is only told that the size may have changed;
// once there is a list, the full handling runs.
void DropDownList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) {
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}

}  // namespace lumetra
