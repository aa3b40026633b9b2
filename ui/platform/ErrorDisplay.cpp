// SPDX-License-Identifier: MIT
#include "ui/platform/ErrorDisplay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "calc/texts.h"
#include "ui/platform/ApplicationTitle.h"

namespace {

// Builds and runs a modal error box whose size is settled once, in its constructor. The message
// gets its full stop, is measured in a temporary document, and the measured size is fixed on the
// text widget, from which the layout sizes the box. The measuring document and the widget must
// therefore agree on font, margin and wrapping. Screen readers are served through a factory that
// reads the message back from the same widget.
constexpr int widestText = 480;

// Must match the wrap mode the constructor sets on text_, or the measured height would not fit the
// text shown.
QTextOption wrapping() {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The size the text takes when it wraps at `maxWidth`.
QSize textSize(const QString &text, const QFont &font, int maxWidth) {
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(font);
  document.setDefaultTextOption(wrapping());
  document.setPlainText(text);
  // Read before a width is set, idealWidth is that of the longest unwrapped line, so a short
  // message gets a narrow box. Rounding up keeps the last word from wrapping: 120.3 becomes 121,
  // while 900 is held to a maxWidth of 480.
  const int width = std::min(maxWidth, static_cast<int>(std::ceil(document.idealWidth())));
  // The height depends on the wrapping, so the width is set before it is read.
  document.setTextWidth(width);
  return {width, static_cast<int>(std::ceil(document.size().height()))};
}

// What screen readers learn of the box: a modal alert whose name is its
// message, as they are told of a QMessageBox.
class AlertAccessible : public QAccessibleWidget {
public:
  explicit AlertAccessible(ErrorMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text kind) const override {
    // The cast holds because alertFactory makes this interface for an ErrorMessageBox only.
    const auto *box = static_cast<const ErrorMessageBox *>(widget());
    switch (kind) {
    case QAccessible::Name:
    case QAccessible::Value:
      return box->text();
    default:
      return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = true;
    return state;
  }
};

QAccessibleInterface *alertFactory(const QString &className, QObject *object) {
  if (className == QLatin1String("ErrorMessageBox")) {
    if (auto *box = qobject_cast<ErrorMessageBox *>(object)) {
      return new AlertAccessible(box);
    }
  }
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

} // namespace

QString messageWithFullStop(const QString &message) {
  // Kept in a named variable because the string_view below only points into its bytes.
  const QByteArray utf8 = message.toUtf8();
  return QString::fromStdString(
      WithFullStop(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

ErrorMessageBox::ErrorMessageBox(const QString &message, QWidget *parent)
    : QDialog(parent), text_(new QTextEdit(this)) {
  // A function-local static, so the factory is installed once, with the first box, however many
  // follow.
  static const bool accessibleAsAlert = [] {
    QAccessible::installFactory(alertFactory);
    return true;
  }();
  Q_UNUSED(accessibleAsAlert);
  setWindowTitle(applicationTitle());
  setObjectName(QStringLiteral("errorMessageBox"));

  auto *icon = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
  icon->setAlignment(Qt::AlignTop);

  text_->setObjectName(QStringLiteral("message"));
  text_->setReadOnly(true);
  text_->setAcceptRichText(false);
  // Keeps keyboard focus off the text, leaving it to the OK button.
  text_->setFocusPolicy(Qt::NoFocus);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setContextMenuPolicy(Qt::NoContextMenu);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text_->document()->setDocumentMargin(0);
  text_->viewport()->setAutoFillBackground(false);
  QPalette colours = text_->palette();
  // The text area takes the window's colour, so it does not look like an input field.
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  text_->setPalette(colours);
  text_->setPlainText(messageWithFullStop(message));

  const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // On a screen 800 wide the limit is 400; from 960 up it stays at 480.
  const int maxWidth = std::min(widestText, available.width() / 2);
  QSize size = textSize(text_->toPlainText(), text_->font(), maxWidth);
  const int maxHeight = available.height() / 2;
  // Decided here rather than as needed, so the text's width never changes
  // under it once it is laid out.
  const bool scrolls = size.height() > maxHeight;
  text_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (scrolls) {
    // The bar's width is added to the text's, not taken from it, so the measured line breaks still
    // hold.
    size = {size.width() + scrollBar, maxHeight};
  }
  text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
  // With text 480 wide and a bar of 17, the widget is 497 and the text still wraps at 480.
  text_->setLineWrapColumnOrWidth(scrolls ? size.width() - scrollBar : size.width());
  text_->setFixedSize(size);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  // Wide enough for the caption, which the title bar would otherwise cut; set
  // on the button row, as the fixed-size layout takes the box's size from it.
  buttons->setMinimumWidth(
      std::min(available.width() / 2, fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 140));

  auto *layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setHorizontalSpacing(12);
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(text_, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(buttons, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1); // extra width goes after the text, not before it
}

QString ErrorMessageBox::text() const { return text_->toPlainText(); }

void showErrorMessage(const QString &message) {
  // Null when no window of the program is active; the box then has no parent and is sized for the
  // primary screen.
  const QPointer<QWidget> active = QApplication::activeWindow();
  ErrorMessageBox box(message, active);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // A window hidden while the box was open is left alone.
  if (active && active->isVisible()) {
    active->activateWindow();
  }
}
