#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/control.h"

namespace lumetra {

class FormWindow;

// What a user does to a text box, as the control layer's user actions: every typed
// character goes through the key press, so a key the handler discards is never
// typed. A paste into a box with a key handler is typed character by character
// through it; elsewhere it replaces the selection as a whole.
class TextInput {
public:
    TextInput(FormWindow& window, TextBox& box);

    // True when the key was dealt with here; otherwise the widget's own handling
    // (caret movement, selection, copy) goes ahead.
    bool key_press(QKeyEvent* event);
    void type_text(const QString& text);
    void paste(const QString& text);
    void cut();
    void delete_forward();
    bool refuses_unfiltered_input() const;

private:
    FormWindow* window_;
    TextBox* box_;
};

// Maps between the control's text (UTF-8, CR LF line breaks) and what the widget shows.
QString shown_text(const std::string& text, bool multi_line);
int shown_index(const std::string& text, int byte_offset, bool multi_line);
int text_offset(const std::string& text, int shown_index, bool multi_line);

// The mouse press that gives a box the focus, when the box's GotFocus set the
// selection: that press and its drag leave the selection alone.
class HeldSelection {
public:
    void focus_came(bool hold) { pending_ = hold; }
    // True when this press is to be swallowed.
    bool press() { return holding_ = std::exchange(pending_, false); }
    bool holding() const { return holding_; }
    // True when the press was swallowed.
    bool release()
    {
        pending_ = false;
        return std::exchange(holding_, false);
    }

private:
    bool pending_ = false;
    bool holding_ = false;
};

class LineTextBox : public QLineEdit {
public:
    LineTextBox(FormWindow& window, TextBox& box, QWidget* parent);
    // Puts the control's selection on the widget.
    void show_selection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void take_selection();

    FormWindow* window_;
    TextBox* box_;
    TextInput input_;
    HeldSelection hold_;
    bool keep_model_selection_ = false;
};

class MultiLineTextBox : public QPlainTextEdit {
public:
    MultiLineTextBox(FormWindow& window, TextBox& box, QWidget* parent);
    void set_alignment(Qt::Alignment alignment);
    void show_text();
    void show_selection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void take_selection();

    FormWindow* window_;
    TextBox* box_;
    TextInput input_;
    HeldSelection hold_;
    bool keep_model_selection_ = false;
};

// A frame: an etched border that runs through the middle of its caption, the
// caption a little in from the left, all in the frame's own back colour (the
// styled group box would put the caption above the border, on a shaded field).
class CaptionFrame : public QGroupBox {
public:
    explicit CaptionFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label lays its text out only when the dirty area reaches the text: a box lying
// over its edge repaints a strip of it with every key typed.
class TextLabel : public QLabel {
public:
    explicit TextLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text is drawn, measured again only when what it depends on changed.
    QRect text_area();
    struct Measured {
        QString text;
        QFont font;
        QRect contents;
        int flags = 0;
        QRect area;
    };
    Measured measured_;
};

// A 3-D panel: a bevelled frame with its caption drawn in it.
class PanelFrame : public QFrame {
public:
    explicit PanelFrame(QWidget* parent);
    QString caption;
    Qt::Alignment caption_alignment = Qt::AlignHCenter;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A drop-down list whose list is made when it first drops down (in the box's font
// then): a font change before that would make it only to pass the font on.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent) : QComboBox(parent) {}

protected:
    void changeEvent(QEvent* event) override;
};

// The two arrows of a spin button.
class SpinArrows : public QWidget {
public:
    SpinArrows(QWidget* parent, std::function<void()> up, std::function<void()> down);
    QToolButton* up_button() const { return up_; }
    QToolButton* down_button() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace lumetra
