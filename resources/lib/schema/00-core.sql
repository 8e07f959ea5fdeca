-- Every table of the program's database. Text compared "as the database compares text" is NOCASE.
-- The builder creates missing tables and indexes and adds missing columns; it never drops or changes
-- anything.

CREATE TABLE bank (
  编号 INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT COLLATE NOCASE,
  bank TEXT COLLATE NOCASE,
  ening TEXT COLLATE NOCASE,
  orderid INTEGER
);

CREATE TABLE tree (
  编号 INTEGER PRIMARY KEY AUTOINCREMENT,
  pname TEXT COLLATE NOCASE,
  ccode TEXT COLLATE NOCASE,
  cname TEXT COLLATE NOCASE,
  ening TEXT COLLATE NOCASE,
  orderid INTEGER
);

-- The tree is built from the voucher types of every bank, found by the bank's name.
CREATE INDEX tree_pname ON tree (pname);

CREATE TABLE userMin (
  编号 INTEGER PRIMARY KEY AUTOINCREMENT,
  用户名 TEXT COLLATE NOCASE,
  密码 TEXT
);

CREATE TABLE payee (
  编号 INTEGER PRIMARY KEY AUTOINCREMENT,
  收款人全称 TEXT COLLATE NOCASE,
  收款人帐号 TEXT COLLATE NOCASE,
  收款人开户银行 TEXT COLLATE NOCASE,
  收款人简称 TEXT COLLATE NOCASE,
  身份证 TEXT COLLATE NOCASE,
  省 TEXT COLLATE NOCASE,
  市 TEXT COLLATE NOCASE,
  地址 TEXT COLLATE NOCASE,
  备注 TEXT COLLATE NOCASE
);

-- The voucher windows list the parties' names and find a picked name's accounts.
CREATE INDEX payee_name ON payee (收款人全称);

-- The cheque lists the payees' banks and finds a picked bank's accounts.
CREATE INDEX payee_bank ON payee (收款人开户银行);

CREATE TABLE purpose (
  编号 INTEGER PRIMARY KEY AUTOINCREMENT,
  用途 TEXT COLLATE NOCASE
);

CREATE TABLE BillClass (
  编号 INTEGER PRIMARY KEY AUTOINCREMENT,
  票据种类 TEXT COLLATE NOCASE
);
