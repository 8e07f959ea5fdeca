-- History of printed vouchers: one row per print the user chose to keep.
-- 日期 is eight-digit text YYYYMMDD; 金额 is the amount as decimal text.
-- Payment codes keep their column but are written empty: they are printed, never stored.

CREATE TABLE checkinfo (
  序号 INTEGER PRIMARY KEY AUTOINCREMENT,
  号码 TEXT,
  支票类型 TEXT COLLATE NOCASE,
  出票人帐号 TEXT,
  附加信息 TEXT,
  开户银行 TEXT COLLATE NOCASE,
  日期 TEXT,
  票面收款人 TEXT COLLATE NOCASE,
  存根收款人 TEXT COLLATE NOCASE,
  金额 TEXT,
  用途 TEXT COLLATE NOCASE,
  操作员 TEXT COLLATE NOCASE,
  是否费票 TEXT,
  备注 TEXT
);

CREATE TABLE ReckoningInfo (
  序号 INTEGER PRIMARY KEY AUTOINCREMENT,
  开户银行 TEXT COLLATE NOCASE,
  类型 TEXT,
  日期 TEXT,
  出票人全称 TEXT COLLATE NOCASE,
  出票人帐号 TEXT,
  出票人开户银行 TEXT COLLATE NOCASE,
  收款人全称 TEXT COLLATE NOCASE,
  收款人帐号 TEXT,
  收款人开户银行 TEXT COLLATE NOCASE,
  金额 TEXT,
  票据种类 TEXT COLLATE NOCASE,
  票据张数 TEXT,
  号码 TEXT,
  备注 TEXT,
  操作员 TEXT COLLATE NOCASE
);

CREATE TABLE TelCredenceInfo (
  序号 INTEGER PRIMARY KEY AUTOINCREMENT,
  开户银行 TEXT COLLATE NOCASE,
  号码 TEXT,
  类型 TEXT,
  日期 TEXT,
  汇款人全称 TEXT COLLATE NOCASE,
  汇款人帐号 TEXT,
  汇出地点 TEXT,
  汇出行名称 TEXT COLLATE NOCASE,
  收款人全称 TEXT COLLATE NOCASE,
  收款人帐号 TEXT,
  汇入地点 TEXT,
  汇入行名称 TEXT COLLATE NOCASE,
  金额 TEXT,
  支付密码 TEXT,
  用途 TEXT COLLATE NOCASE,
  操作员 TEXT COLLATE NOCASE
);

CREATE TABLE ProxyInfo (
  序号 INTEGER PRIMARY KEY AUTOINCREMENT,
  开户银行 TEXT COLLATE NOCASE,
  号码 TEXT,
  类型 TEXT,
  日期 TEXT,
  汇款人全称 TEXT COLLATE NOCASE,
  汇款人帐号 TEXT,
  汇出地点 TEXT,
  汇出行名称 TEXT COLLATE NOCASE,
  收款人全称 TEXT COLLATE NOCASE,
  收款人帐号 TEXT,
  汇入地点 TEXT,
  汇入行名称 TEXT COLLATE NOCASE,
  金额 TEXT,
  支付密码 TEXT,
  用途 TEXT COLLATE NOCASE,
  操作员 TEXT COLLATE NOCASE
);

CREATE TABLE cashinfo (
  序号 INTEGER PRIMARY KEY AUTOINCREMENT,
  号码 TEXT,
  开户银行 TEXT COLLATE NOCASE,
  日期 TEXT,
  收款人户名 TEXT COLLATE NOCASE,
  收款人账号 TEXT,
  收款人开户行 TEXT COLLATE NOCASE,
  缴款人 TEXT COLLATE NOCASE,
  款项来源 TEXT,
  金额 TEXT,
  操作员 TEXT COLLATE NOCASE
);

CREATE TABLE CheckBookInfo (
  序号 INTEGER PRIMARY KEY AUTOINCREMENT,
  开户银行 TEXT COLLATE NOCASE,
  支票类型 TEXT COLLATE NOCASE,
  左被背书人 TEXT COLLATE NOCASE,
  左身份证 TEXT,
  左备注 TEXT,
  日期 TEXT,
  右背书人 TEXT COLLATE NOCASE,
  右身份证 TEXT,
  右备注 TEXT,
  右日期 TEXT,
  操作员 TEXT COLLATE NOCASE
);

-- The query lists the banks the records name: each table's banks are read from these indexes a bank
-- at a time, whatever the number of records.
CREATE INDEX checkinfo_bank ON checkinfo (开户银行);
CREATE INDEX ReckoningInfo_bank ON ReckoningInfo (开户银行);
CREATE INDEX TelCredenceInfo_bank ON TelCredenceInfo (开户银行);
CREATE INDEX ProxyInfo_bank ON ProxyInfo (开户银行);
CREATE INDEX CheckBookInfo_bank ON CheckBookInfo (开户银行);
