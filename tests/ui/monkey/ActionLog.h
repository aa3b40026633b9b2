// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace monkey {

// An action as the log keeps it: its fields as texts. The model says what
// the fields are; the log keeps any text exactly, tabs, line breaks and lone
// UTF-16 surrogates included, one record a line.
using Record = QStringList;

// A text as the hex digits of its UTF-16 code units, and back: no byte of it
// can end a field or a line, and nothing is lost on the way through UTF-8.
QByteArray hex(const QString &text);
QString unhex(const QByteArray &digits);

QByteArray encodeRecord(const Record &record);
Record decodeRecord(const QByteArray &line);

// The records of a file. A last line that has no line break was torn by the
// end of its writer and is left out.
std::vector<Record> readRecords(const QString &path);
bool writeRecords(const QString &path, const std::vector<Record> &records);

// A log written as the actions happen: each record reaches the file before
// append() returns, so a crash in the action that follows leaves it behind.
class LogWriter {
public:
  bool open(const QString &path);
  void append(const Record &record);

private:
  QFile file_;
};

} // namespace monkey
