/*
 * Puts a proxy style over the application's style that answers requests for the two
 * toolbar-extension icons with a light icon engine. The engine keeps just the style, the icon's id
 * and the layout direction, and fetches the real icon when it is first painted or asked for a
 * size. Other icons go straight to the base style.
 */
#include "qt/deferred_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace lumetra {

namespace {

// An icon that asks the style for itself when first drawn or measured.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QPointer<QStyle> style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(std::move(style)), which_(which), direction_(direction)
    {
    }

    // The copy takes the loaded flag and icon along, so a clone of a loaded icon does not read it
    // again.
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return real().pixmap(size, mode, state); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return real().actualSize(size, mode, state); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return real().availableSizes(mode, state); }
    // The style always has this icon; saying so reads nothing.
    bool isNull() override { return false; }

private:
    QIcon& real()
    {
        if (!loaded_) {
            loaded_ = true;
            QStyleOption option;
            option.direction = direction_;
            // The guarded pointer turns null when its style is deleted; the application's current
            // style answers then.
            QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, &option, nullptr);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool loaded_ = false;
    QIcon icon_;
};

class DeferredIconsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const Qt::LayoutDirection direction = option ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        // The engine is given the base style, not this one: asked for the icon, this style would
        // only hand out another deferred one.
        return QIcon(new DeferredStyleIcon(QPointer<QStyle>(baseStyle()), which, direction));
    }
};

}  // namespace

void defer_overflow_icons()
{
    // A second call changes nothing, so the proxy is not stacked on itself.
    if (dynamic_cast<DeferredIconsStyle*>(QApplication::style())) return;
    // Over the style the application would have had (its -style option included).
    QApplication::setStyle(new DeferredIconsStyle);
}

}  // namespace lumetra
