/*
 * Exercises the database layer and half-to-even rounding against real SQLite files, with a new
 * temporary database for each database test. A helper writes a three-row table and closes its
 * handle, and the test then opens the file through the connection class and reads or writes
 * through row sets, cursors and scoped transactions. Tests about locks and about rows changed
 * meanwhile open a second, raw SQLite handle on the same file to play another program. Results are
 * mostly checked by querying the table again, so that what was stored counts and not what an
 * object remembers.
 */
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Rounding.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace {
// The caller owns the directory and has to keep it alive while the path is in use, since its
// destructor deletes the file. The inserts name no 编号, so AUTOINCREMENT numbers the rows 甲 = 1, 乙
// = 2, 丙 = 3, and later tests rely on those numbers.
QString makeDb(QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("t.db"));
    sqlite3* h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    sqlite3_exec(h,
                 "CREATE TABLE t (编号 INTEGER PRIMARY KEY AUTOINCREMENT, 名 TEXT COLLATE NOCASE, 值 REAL);"
                 "INSERT INTO t (名, 值) VALUES ('甲', 1.5), ('乙', NULL), ('丙', 3);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(h);
    return path;
}
} // namespace

TEST(Recordset, ReadsMovesAndWritesBackByRowId) {
    QTemporaryDir dir;
    db::Connection c;
    ASSERT_TRUE(c.open(makeDb(dir)));
    QString error;
    // With 1 bound, all three rows match: 1.5 and 3 by the comparison, 乙 by the null test. NULL >
    // 1 is not true in SQL, so without that first half 乙 would be missing and the count would be
    // 2.
    auto rs = c.query(QStringLiteral("select * from t where 值 is null or 值 > ?"), {1}, &error);
    ASSERT_TRUE(rs) << error.toStdString();
    EXPECT_TRUE(rs->isUpdatable());
    ASSERT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(rs->text(QStringLiteral("名")), QStringLiteral("甲"));
    EXPECT_DOUBLE_EQ(rs->number(QStringLiteral("值")), 1.5);
    rs->moveNext();
    EXPECT_TRUE(rs->isNull(QStringLiteral("值")));
    ASSERT_TRUE(rs->setValue(QStringLiteral("值"), 27.8));
    ASSERT_TRUE(rs->update()) << rs->lastError().toStdString();
    rs->addNew();
    rs->setValue(QStringLiteral("名"), QStringLiteral("丁"));
    ASSERT_TRUE(rs->update());
    // The key SQLite gave the inserted row can be read from the row set straight after update(),
    // without another query. It is 4, following the three rows of makeDb.
    EXPECT_EQ(rs->value(QStringLiteral("编号")).toLongLong(), 4);
    rs->moveFirst();
    ASSERT_TRUE(rs->remove());
    // Removing the first row leaves the row set on the one that followed it, so 乙 is current with
    // no move in between.
    EXPECT_EQ(rs->text(QStringLiteral("名")), QStringLiteral("乙"));

    auto again = c.query(QStringLiteral("select 名, 值 from t"), {}, &error);
    ASSERT_EQ(again->recordCount(), 3);
    EXPECT_DOUBLE_EQ(again->number(QStringLiteral("值")), 27.8);
    // Positions count from 0. 甲 is deleted and 丁 added, so the table holds 乙, 丙, 丁 and position 2
    // is 丁.
    again->moveTo(2);
    EXPECT_EQ(again->text(QStringLiteral("名")), QStringLiteral("丁"));
}

TEST(Recordset, AggregatesAndDistinctAreReadOnlyAndBadSqlFails) {
    QTemporaryDir dir;
    db::Connection c;
    ASSERT_TRUE(c.open(makeDb(dir)));
    QString error;
    auto d = c.query(QStringLiteral("select distinct 名 from t"), {}, &error);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->isUpdatable());
    EXPECT_EQ(d->recordCount(), 3);
    // An aggregate without GROUP BY gives exactly one row. Its column has no convenient name, so
    // it is read by index.
    auto n = c.query(QStringLiteral("select count(*) from t"), {}, &error);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->value(0).toLongLong(), 3);
    EXPECT_FALSE(c.query(QStringLiteral("select * from nothere"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    // A value is always bound, so quotes in it change nothing.
    auto q =
        c.query(QStringLiteral("select * from t where 名 = ?"), {QStringLiteral("x' or '1'='1")}, &error);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->recordCount(), 0);
}

TEST(Cursor, ReadsRowByRowAndRunsAgainWithOtherValues) {
    QTemporaryDir dir;
    db::Connection c;
    ASSERT_TRUE(c.open(makeDb(dir)));
    QString error;
    auto cur =
        c.cursor(QStringLiteral("select 名, 值, 编号 from t where 编号 >= ? order by 编号"), {2}, &error);
    ASSERT_TRUE(cur) << error.toStdString();
    // A new cursor stands before its first row, so next() has to succeed before any column is
    // read. With 2 bound, the rows are 乙 and then 丙, and the third next() returns false with an
    // empty error, which tells the end of the rows from a failure.
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->text(0), QStringLiteral("乙"));
    EXPECT_TRUE(cur->isText(0));
    EXPECT_EQ(cur->utf8(0), QByteArrayView("乙"));
    EXPECT_TRUE(cur->isNull(1));
    EXPECT_EQ(cur->text(1), QString());
    EXPECT_EQ(cur->integer(2), 2);
    ASSERT_TRUE(cur->next());
    // The column is REAL, so the 3 inserted is held as a floating-point number. SQLite's own
    // conversion to text would give "3.0", while the cursor gives "3".
    EXPECT_EQ(cur->text(1), QStringLiteral("3")); // a number as the query shows it
    EXPECT_FALSE(cur->next());
    EXPECT_TRUE(cur->error().isEmpty());

    // Binding again restarts the same statement after it ran to its end. With 1 bound, the first
    // row is 甲, hence 1.5 below.
    ASSERT_TRUE(cur->bind({1}));
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->text(1), QStringLiteral("1.5"));
    // Two matching rows are still unread here. SQLite refuses to drop a table while a SELECT on
    // the connection is unfinished, so without this call the drop below would fail.
    cur->finish();
    // Released: the table can be changed while the cursor lives.
    EXPECT_TRUE(c.execute(QStringLiteral("drop table t"), {}, &error)) << error.toStdString();

    EXPECT_FALSE(c.cursor(QStringLiteral("select * from nothere"), {}, &error));
    // The SQL is valid, but it has one placeholder and no value is given for it: that is an error
    // too, not a silent NULL.
    EXPECT_FALSE(c.cursor(QStringLiteral("select ?"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReadTransaction, HoldsOneTransactionUnlessOneIsOpen) {
    QTemporaryDir dir;
    db::Connection c;
    ASSERT_TRUE(c.open(makeDb(dir)));
    {
        // The guard's lifetime is the transaction: it is open from this line and ended by the
        // closing brace, which the check after the block confirms.
        db::ReadTransaction reading(&c);
        EXPECT_TRUE(c.inTransaction());
    }
    EXPECT_FALSE(c.inTransaction());
    // An open transaction is left to whoever opened it.
    ASSERT_TRUE(c.execute(QStringLiteral("BEGIN"), {}, nullptr));
    { db::ReadTransaction reading(&c); }
    EXPECT_TRUE(c.inTransaction());
    ASSERT_TRUE(c.execute(QStringLiteral("ROLLBACK"), {}, nullptr));
}

// Writes made under a Transaction stay only when it is committed; inside an open transaction it takes
// back its own writes and nothing before them.
TEST(Transaction, KeepsItsWritesOnlyWhenCommitted) {
    QTemporaryDir dir;
    db::Connection c;
    ASSERT_TRUE(c.open(makeDb(dir)));
    // Reads through the same connection that writes, so it sees changes not yet committed: 7
    // inside the first block, 1.5 again after it.
    const auto value = [&] {
        QString error;
        auto rs = c.query(QStringLiteral("select 值 from t where 名 = '甲'"), {}, &error);
        return rs->number(QStringLiteral("值"));
    };
    const auto set = [&](double v) {
        return c.execute(QStringLiteral("update t set 值 = ? where 名 = '甲'"), {v}, nullptr);
    };
    {
        // This block ends without commit(), so the destructor has to take the 7 back and also end
        // the transaction it began.
        db::Transaction change(&c);
        ASSERT_TRUE(change.started());
        ASSERT_TRUE(set(7));
        EXPECT_EQ(value(), 7);
    }
    EXPECT_EQ(value(), 1.5);
    EXPECT_FALSE(c.inTransaction());
    {
        db::Transaction change(&c);
        ASSERT_TRUE(set(8));
        EXPECT_TRUE(change.commit());
    }
    EXPECT_EQ(value(), 8);
    EXPECT_FALSE(c.inTransaction());

    // SQLite does not nest BEGIN, so the inner Transaction has to work within the one opened here.
    // Dropping it undoes the 10 but keeps the 9 written before it, and the outer transaction stays
    // open for its own COMMIT.
    ASSERT_TRUE(c.execute(QStringLiteral("BEGIN"), {}, nullptr));
    ASSERT_TRUE(set(9));
    {
        db::Transaction change(&c);
        ASSERT_TRUE(set(10));
    }
    EXPECT_EQ(value(), 9);
    EXPECT_TRUE(c.inTransaction());
    ASSERT_TRUE(c.execute(QStringLiteral("COMMIT"), {}, nullptr));
    EXPECT_EQ(value(), 9);

    // A connection that was never opened: the Transaction can still be built and destroyed, and it
    // reports failure through started() and commit().
    db::Connection closed;
    db::Transaction none(&closed);
    EXPECT_FALSE(none.started());
    EXPECT_FALSE(none.commit());
}

namespace {
// The test database open in the program and in another program, which does not wait for locks.
struct TwoPrograms {
    // Declared first so that it is destroyed last: the destructor body closes the raw handle, then
    // the connection goes, and then the directory with the file.
    QTemporaryDir dir;
    db::Connection c;
    sqlite3* other = nullptr;
    TwoPrograms() {
        const QString path = makeDb(dir);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(c.open(path));
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    }
    ~TwoPrograms() { sqlite3_close(other); }
};
} // namespace

// A transaction locked at its start keeps other programs from writing from then on, so what it reads
// stays as read until it writes; by default they are kept off only from its first write.
TEST(Transaction, LockedAtItsStartKeepsOtherWritersOffFromThen) {
    TwoPrograms two;
    db::Connection& c = two.c;
    sqlite3*& other = two.other;
    // Returns SQLite's own result code, so a test can tell a write kept off by a lock
    // (SQLITE_BUSY) from one that went through.
    const auto otherWrites = [&] {
        return sqlite3_exec(other, "update t set 值 = 2 where 名 = '乙'", nullptr, nullptr, nullptr);
    };
    {
        // No statement runs inside this transaction, so it has taken no lock and the other handle
        // can write.
        db::Transaction deferred(&c);
        EXPECT_EQ(otherWrites(), SQLITE_OK);
    }
    {
        db::Transaction locked(&c, db::Transaction::Lock::AtStart);
        ASSERT_TRUE(locked.started());
        EXPECT_EQ(otherWrites(), SQLITE_BUSY);
        ASSERT_TRUE(c.execute(QStringLiteral("update t set 值 = 5 where 名 = '丙'"), {}, nullptr));
        EXPECT_TRUE(locked.commit());
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(otherWrites(), SQLITE_OK);
    {
        // Writes 6 over the committed 5 and is not committed. The 5 read below shows that a
        // transaction locked at its start rolls back like the default kind.
        db::Transaction locked(&c, db::Transaction::Lock::AtStart);
        ASSERT_TRUE(c.execute(QStringLiteral("update t set 值 = 6 where 名 = '丙'"), {}, nullptr));
    }
    EXPECT_FALSE(c.inTransaction());
    auto rs = c.query(QStringLiteral("select 值 from t where 名 = '丙'"), {}, nullptr);
    EXPECT_EQ(rs->number(QStringLiteral("值")), 5) << "an uncommitted locked transaction was kept";
    // Another program holding the write lock keeps it from starting, after the connection's wait.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The temporary lives until the end of this statement, so nothing of it remains when the other
    // handle rolls back.
    EXPECT_FALSE(db::Transaction(&c, db::Transaction::Lock::AtStart).started());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
}

// A read made without waiting fails at once while another program holds the database, and the
// connection waits for it again afterwards, as every other read does.
TEST(WithoutWaiting, FailsAtOnceWhileAnotherProgramHoldsTheDatabaseAndWaitsAgainAfter) {
    TwoPrograms two;
    db::Connection& c = two.c;
    sqlite3*& other = two.other;
    // EXCLUSIVE and not IMMEDIATE: an immediate lock keeps off writers but still lets others read,
    // and the reads timed below have to be blocked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto readTakes = [&c](bool waits) {
        QElapsedTimer clock;
        clock.start();
        QString error;
        {
            // The optional lets one lambda time both cases: the guard exists only when waits is
            // false. The inner braces end it before the lambda returns, so the connection is back
            // to waiting for the next call.
            std::optional<db::WithoutWaiting> atOnce;
            if (!waits)
                atOnce.emplace(&c);
            EXPECT_FALSE(c.query(QStringLiteral("select * from t"), {}, &error));
        }
        EXPECT_FALSE(error.isEmpty());
        return clock.elapsed();
    };
    // Half the wait is a generous bound that a slow machine still meets, yet a read that waited
    // its full time could not. The order matters as well: the waiting read comes second, so it
    // also proves that the guard put the wait back.
    EXPECT_LT(readTakes(false), db::Connection::busyWaitMs / 2);
    EXPECT_GE(readTakes(true), db::Connection::busyWaitMs);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    const db::WithoutWaiting atOnce(&c);
    EXPECT_TRUE(c.query(QStringLiteral("select * from t"), {}, nullptr));
}

// A guarded write changes or deletes the row only while the table holds it exactly as the row set read
// it or last wrote it (letter case and every bit of a number counting); a row changed or deleted by
// another program meanwhile, or whose 编号 now holds other data, is left as it is.
TEST(Recordset, AGuardedWriteLeavesARowChangedMeanwhileAlone) {
    TwoPrograms two;
    db::Connection& c = two.c;
    sqlite3*& other = two.other;
    using Outcome = db::Recordset::Outcome;
    // Each case is SQL run by the other handle between the read and the guarded write, with the
    // outcome expected. The column 名 is COLLATE NOCASE, so a plain = would find 'ab' and 'AB'
    // equal and miss that change. 1.5000000000000002 is the next double after 1.5, so a comparison
    // with any tolerance or through shortened text would miss it too.
    const struct {
        const char* what;
        const char* meanwhile;
        Outcome found;
    } cases[] = {
        {"nothing", "", Outcome::Done},
        {"the same values written again", "update t set 名 = 'ab', 值 = 1.5 where 编号 = 1", Outcome::Done},
        {"another row changed", "update t set 名 = 'x' where 编号 = 2", Outcome::Done},
        {"the letter case of a text", "update t set 名 = 'AB' where 编号 = 1", Outcome::RowChanged},
        {"the last bit of a number", "update t set 值 = 1.5000000000000002 where 编号 = 1",
         Outcome::RowChanged},
        {"a number emptied", "update t set 值 = null where 编号 = 1", Outcome::RowChanged},
        {"deleted", "delete from t where 编号 = 1", Outcome::RowGone},
        {"other data under its 编号", "delete from t where 编号 = 1; insert into t values (1, '丁', 4)",
         Outcome::RowChanged},
    };
    for (const bool removing : {false, true})
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (removing ? " (remove)" : " (update)"));
            // Restores both rows that a case may have touched: row 1 may be changed or gone, and
            // row 2 may be renamed.
            ASSERT_EQ(sqlite3_exec(other,
                                   "delete from t where 编号 = 1; insert into t values (1, 'ab', 1.5);"
                                   "update t set 名 = '乙' where 编号 = 2",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            // Has to be read before the other program's change: these are the values the guarded
            // write compares with.
            auto rs = c.query(QStringLiteral("select * from t where 编号 = 1"), {}, nullptr);
            ASSERT_TRUE(rs && !rs->isEOF());
            ASSERT_EQ(sqlite3_exec(other, k.meanwhile, nullptr, nullptr, nullptr), SQLITE_OK);
            auto before = c.query(QStringLiteral("select * from t where 编号 = 1"), {}, nullptr);
            const QString held =
                before->isEOF() ? QStringLiteral("<gone>") : before->text(QStringLiteral("名"));
            // Set for the removals too. The guard compares with the values read and not with this
            // pending one, or removing an untouched row would be reported as changed.
            rs->setValue(QStringLiteral("名"), QStringLiteral("新"));
            EXPECT_EQ(removing ? rs->removeUnchanged() : rs->updateUnchanged(), k.found);
            EXPECT_FALSE(c.inTransaction());
            auto after = c.query(QStringLiteral("select * from t where 编号 = 1"), {}, nullptr);
            const QString now = after->isEOF() ? QStringLiteral("<gone>") : after->text(QStringLiteral("名"));
            if (k.found != Outcome::Done)
                EXPECT_EQ(now, held);
            else
                EXPECT_EQ(now, removing ? QStringLiteral("<gone>") : QStringLiteral("新"));
            // What it wrote itself is what the next guarded write compares with, as the table holds it.
            if (k.found == Outcome::Done && !removing) {
                // Text given to a REAL column is stored as the number 2.5. The next guarded write
                // succeeds only if the row set compares with that stored 2.5 and not with the text
                // "2.50" it was given.
                rs->setValue(QStringLiteral("值"), QStringLiteral("2.50"));
                EXPECT_EQ(rs->updateUnchanged(), Outcome::Done);
                rs->setValue(QStringLiteral("名"), QStringLiteral("再"));
                EXPECT_EQ(rs->updateUnchanged(), Outcome::Done);
                EXPECT_EQ(c.query(QStringLiteral("select 名 from t where 编号 = 1"), {}, nullptr)
                              ->text(QStringLiteral("名")),
                          QStringLiteral("再"));
            }
        }
    // A new row is inserted as ever.
    auto rs = c.query(QStringLiteral("select * from t where 0"), {}, nullptr);
    // A row set with no rows still knows its table and columns, so a row can be added to it. The
    // new 编号 is then read back from it.
    rs->addNew();
    rs->setValue(QStringLiteral("名"), QStringLiteral("戊"));
    EXPECT_EQ(rs->updateUnchanged(), Outcome::Done);
    EXPECT_GT(rs->value(QStringLiteral("编号")).toLongLong(), 1);
}

TEST(Connection, RefusesMissingFileAndNonDatabase) {
    QTemporaryDir dir;
    db::Connection c;
    QString error;
    // SQLite's plain open creates a file that is missing. Here a wrong path has to be an error,
    // not a new empty database.
    EXPECT_FALSE(c.open(dir.filePath(QStringLiteral("none.db")), &error));
    QFile f(dir.filePath(QStringLiteral("junk.db")));
    f.open(QIODevice::WriteOnly);
    // SQLite opens a file without looking at its contents and notices that it is no database at
    // the first access, so open() has to read from it to refuse it here.
    f.write("this is not a database at all, just text............................................");
    f.close();
    EXPECT_FALSE(c.open(f.fileName(), &error));
    EXPECT_FALSE(c.isOpen());
}

TEST(Rounding, HalfToEven) {
    // Halves are exact in a double, so these are true ties: 2.5 goes to 2 and 1311.5 to 1312,
    // where rounding halves away from zero would turn 2.5 into 3 and 1310.5 into 1311. The last
    // two inputs lie just beside a tie and go to the nearest integer.
    const struct {
        double in;
        long long out;
    } cases[] = {{0.5, 0},       {1.5, 2},       {2.5, 2},    {-0.5, 0},  {-1.5, -2},
                 {1310.5, 1310}, {1311.5, 1312}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}
