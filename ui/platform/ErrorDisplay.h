// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class QTextEdit;

// The message as the error display shows it, by the rule every front end
// shares (WithFullStop): a full stop is appended unless the message is empty
// or its last character sorts at or below the full stop.
// "'x' is not a valid integer value" -> "'x' is not a valid integer value."
QString messageWithFullStop(const QString &message);

// The application's error display: the stop icon, the message as plain text
// (never markup), one OK button, the application's title as caption. A long
// message wraps, anywhere if it must, and scrolls once it would not fit the
// screen, so the box always fits. Screen readers are told of it as a modal
// alert whose name is the message.
class ErrorMessageBox : public QDialog {
  Q_OBJECT

public:
  explicit ErrorMessageBox(const QString &message, QWidget *parent = nullptr);

  QString text() const;

private:
  QTextEdit *text_;
};

// Shows the box and waits for it. Meanwhile every other window of the program
// is blocked; afterwards the window that was active is active again.
void showErrorMessage(const QString &message);
