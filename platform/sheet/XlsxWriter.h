#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace sheet {

// Writes texts, numbers and dates into one worksheet of a new .xlsx file, row by row from the top (rows and
// columns counted from 0). The workbook is built in a file beside the target and takes the target's name only
// when close() succeeds, so a failed export never leaves a half-written file nor harms an existing one.
class XlsxWriter {
  public:
    explicit XlsxWriter(QString path, QString sheetName = QStringLiteral("sheet1"));
    ~XlsxWriter(); // an unfinished workbook is abandoned and its file removed
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    bool open();
    // Writes a cell as text. An empty text leaves the cell empty. Rows must not go back up.
    bool writeText(int row, int column, const QString& text);
    // The same for a NUL-terminated UTF-8 text, written as it is.
    bool writeText(int row, int column, const char* utf8);
    // Writes a cell as a number shown in the given number format (e.g. "0.00").
    bool writeNumber(int row, int column, double value, const QString& numberFormat);
    // Writes a cell as a date (1900-01-01 to 9999-12-31) shown in the given date format (e.g. "yyyy-mm-dd").
    bool writeDate(int row, int column, const QDate& date, const QString& dateFormat);
    // Finishes the file and puts it in place of the target.
    bool close();
    QString error() const { return m_error; }

  private:
    void abandon();
    bool sheetOpen();                 // false with the error when no sheet is open
    bool succeeded(int libraryError); // false with its text when the library failed
    lxw_format* format(const QString& numberFormat);

    QString m_path;
    QString m_sheetName;
    QString m_partPath;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QHash<QString, lxw_format*> m_formats; // owned by the workbook
    QString m_error;
};

} // namespace sheet
