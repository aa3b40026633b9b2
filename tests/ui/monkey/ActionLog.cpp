// SPDX-License-Identifier: MIT
#include "tests/ui/monkey/ActionLog.h"

#include <QIODevice>

namespace monkey {

// Records become lines of hex fields parted by tabs, and come back from them. writeRecords() and
// LogWriter::append() both go through encodeRecord(), so readRecords() can take either one's file
// apart with decodeRecord(). The digits follow the machine's byte order: on a little-endian one
// "a\tb" becomes 610009006200.
QByteArray hex(const QString &text) {
  return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2).toHex();
}

QString unhex(const QByteArray &digits) {
  const QByteArray bytes = QByteArray::fromHex(digits);
  return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

QByteArray encodeRecord(const Record &record) {
  QByteArray line;
  for (qsizetype i = 0; i < record.size(); ++i) {
    if (i > 0) {
      line += '\t';
    }
    line += hex(record[i]);
  }
  return line + '\n';
}

Record decodeRecord(const QByteArray &line) {
  QByteArray fields = line;
  while (fields.endsWith('\n') || fields.endsWith('\r')) {
    fields.chop(1);
  }
  Record record;
  // An empty field stays a field: "3000", "" and "4500" between tabs give three texts, the middle
  // one empty.
  for (const QByteArray &field : fields.split('\t')) {
    record.append(unhex(field));
  }
  return record;
}

std::vector<Record> readRecords(const QString &path) {
  std::vector<Record> records;
  QFile file(path);
  // A file that can't be opened gives no records, just as an empty one does.
  if (file.open(QIODevice::ReadOnly)) {
    while (!file.atEnd()) {
      const QByteArray line = file.readLine();
      if (line.endsWith('\n')) {
        records.push_back(decodeRecord(line));
      }
    }
  }
  return records;
}

bool writeRecords(const QString &path, const std::vector<Record> &records) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return false;
  }
  for (const Record &record : records) {
    file.write(encodeRecord(record));
  }
  return true;
}

bool LogWriter::open(const QString &path) {
  file_.setFileName(path);
  // Unbuffered hands each write to the system at once; records held in a QFile buffer would be
  // lost in a crash.
  return file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

void LogWriter::append(const Record &record) { file_.write(encodeRecord(record)); }

} // namespace monkey
