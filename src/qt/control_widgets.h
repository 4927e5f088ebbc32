#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "platform/control.h"

namespace lumetra {

class FormWindow;

// What a user does to a text box, as the control layer's user actions: every typed
// character goes through the key press, so a key the handler discards is never
// typed; a paste, cut or non-ASCII character only reaches a box without a key
// handler, since it would bypass the handler's filter.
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
    void replace_selection(const std::string& inserted, bool refuse_when_filtered);

    FormWindow* window_;
    TextBox* box_;
};

// Maps between the control's text (UTF-8, CR LF line breaks) and what the widget shows.
QString shown_text(const std::string& text, bool multi_line);
int shown_index(const std::string& text, int byte_offset, bool multi_line);
int text_offset(const std::string& text, int shown_index, bool multi_line);

class LineTextBox : public QLineEdit {
public:
    LineTextBox(FormWindow& window, TextBox& box, QWidget* parent);
    // Puts the control's selection on the widget.
    void show_selection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void take_selection();

    FormWindow* window_;
    TextBox* box_;
    TextInput input_;
    bool keep_model_selection_ = false;
};

class MultiLineTextBox : public QPlainTextEdit {
public:
    MultiLineTextBox(FormWindow& window, TextBox& box, QWidget* parent);
    void show_text();
    void show_selection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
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
    bool keep_model_selection_ = false;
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
