#include "platform/sheet/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <xlsxwriter.h>

namespace sheet {

namespace {

// Below this much room a failed write is taken for a full disk: the write that failed took what was left.
constexpr qint64 kFullBelow = 1 << 20;

bool nearlyFull(const QString& folder) {
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kFullBelow;
}

// What the cashier is told of a failure of the library, in Chinese. `err` is the system's error of the
// moment; a full disk is also told by the room left where the file and the library's temporary files go,
// looked at before anything written is taken away again.
QString failureText(lxw_error e, int err, const QString& target) {
    const QString where = QDir::toNativeSeparators(target);
    const bool writing = e == LXW_ERROR_CREATING_XLSX_FILE || e == LXW_ERROR_CREATING_TMPFILE ||
                         e == LXW_ERROR_READING_TMPFILE ||
                         (e >= LXW_ERROR_ZIP_FILE_OPERATION && e <= LXW_ERROR_ZIP_CLOSE);
    if (writing && (err == ENOSPC || err == EDQUOT || nearlyFull(QFileInfo(target).absolutePath()) ||
                    nearlyFull(QDir::tempPath())))
        return QStringLiteral("磁盘空间不足，文件没有保存：%1").arg(where);
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("内存不足");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("无法写入文件：%1").arg(where);
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("无法使用临时文件夹：%1").arg(QDir::toNativeSeparators(QDir::tempPath()));
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("有一项文字超过表格一格能放下的32767个字符");
    default:
        return QStringLiteral("表格程序库出错（%1）").arg(QString::fromUtf8(lxw_strerror(e)));
    }
}

} // namespace

XlsxWriter::XlsxWriter(QString path, QString sheetName)
    : m_path(std::move(path)), m_sheetName(std::move(sheetName)) {}

XlsxWriter::~XlsxWriter() {
    abandon();
}

void XlsxWriter::abandon() {
    if (m_book) {
        // Closing is the only way to release the workbook; what it wrote is removed below.
        workbook_close(m_book);
        m_book = nullptr;
        m_sheet = nullptr;
    }
    m_formats.clear();
    if (!m_partPath.isEmpty()) {
        QFile::remove(m_partPath);
        m_partPath.clear();
    }
}

bool XlsxWriter::open() {
    abandon();
    m_error.clear();
    const QFileInfo target(m_path);
    if (!target.absoluteDir().exists()) {
        m_error = QStringLiteral("文件夹不存在：%1").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    // Reserve a unique name beside the target, so the final rename stays on one file system.
    QTemporaryFile part(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    part.setAutoRemove(false);
    if (!part.open()) {
        m_error = part.errorString();
        return false;
    }
    m_partPath = part.fileName();
    part.close();
    // Only the name is kept: the workbook creates the file itself, with the permissions of any new file.
    QFile::remove(m_partPath);

    lxw_workbook_options options{};
    options.constant_memory =
        LXW_TRUE; // rows go to disk as they are finished: large results stay small in memory
    options.use_zip64 = LXW_TRUE;
    const QByteArray file = QFile::encodeName(m_partPath);
    m_book = workbook_new_opt(file.constData(), &options);
    if (!m_book) {
        m_error = QStringLiteral("无法创建工作簿");
        abandon();
        return false;
    }
    m_sheet = workbook_add_worksheet(m_book, m_sheetName.toUtf8().constData());
    if (!m_sheet) {
        m_error = QStringLiteral("无法创建工作表");
        abandon();
        return false;
    }
    return true;
}

bool XlsxWriter::writeText(int row, int column, const QString& text) {
    if (text.isEmpty())
        return writeText(row, column, "");
    return writeText(row, column, text.toUtf8().constData());
}

bool XlsxWriter::sheetOpen() {
    if (!m_sheet)
        m_error = QStringLiteral("工作簿没有打开");
    return m_sheet;
}

bool XlsxWriter::succeeded(int libraryError) {
    const auto e = lxw_error(libraryError);
    if (e != LXW_NO_ERROR)
        m_error = failureText(e, 0, m_path);
    return e == LXW_NO_ERROR;
}

bool XlsxWriter::writeText(int row, int column, const char* utf8) {
    if (!sheetOpen())
        return false;
    if (!*utf8)
        return true;
    return succeeded(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8, nullptr));
}

lxw_format* XlsxWriter::format(const QString& numberFormat) {
    lxw_format*& f = m_formats[numberFormat];
    if (!f) {
        f = workbook_add_format(m_book);
        if (!f) {
            m_error = QStringLiteral("无法创建数字格式");
            return nullptr;
        }
        format_set_num_format(f, numberFormat.toUtf8().constData());
    }
    return f;
}

bool XlsxWriter::writeNumber(int row, int column, double value, const QString& numberFormat) {
    if (!sheetOpen())
        return false;
    lxw_format* f = format(numberFormat);
    if (!f)
        return false;
    return succeeded(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, f));
}

bool XlsxWriter::writeDate(int row, int column, const QDate& date, const QString& dateFormat) {
    if (!sheetOpen())
        return false;
    if (!date.isValid() || date.year() < 1900 || date.year() > 9999) {
        m_error = QStringLiteral("表格不能记下这个日期");
        return false;
    }
    lxw_format* f = format(dateFormat);
    if (!f)
        return false;
    lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
    return succeeded(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &when, f));
}

bool XlsxWriter::close() {
    if (!m_book) {
        m_error = QStringLiteral("工作簿没有打开");
        return false;
    }
    errno = 0;
    const lxw_error e = workbook_close(m_book);
    const int err = errno;
    m_book = nullptr;
    m_sheet = nullptr;
    m_formats.clear();
    if (e != LXW_NO_ERROR) {
        m_error = failureText(e, err, m_path);
        abandon();
        return false;
    }
    // rename() replaces an existing target in one step where the system allows it; elsewhere the
    // old file goes first.
    const QByteArray from = QFile::encodeName(m_partPath);
    const QByteArray to = QFile::encodeName(m_path);
    bool moved = std::rename(from.constData(), to.constData()) == 0;
    if (!moved && QFile::exists(m_path) && QFile::remove(m_path))
        moved = std::rename(from.constData(), to.constData()) == 0;
    if (!moved) {
        m_error = QStringLiteral("无法写入文件：%1").arg(QDir::toNativeSeparators(m_path));
        abandon();
        return false;
    }
    m_partPath.clear();
    return true;
}

} // namespace sheet
