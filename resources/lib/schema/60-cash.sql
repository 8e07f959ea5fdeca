-- Layout rows of the cash deposit slips: six per bank, one per printer type; the row in use holds
-- 状态 '1'. The agricultural bank's slip uses all 25 value columns; the cash slips of the construction
-- bank and of the Xinghua and Beijing rural banks use the same table without the payee's bank and the
-- 人民币 tick, so their rows carry those four columns unread.
CREATE TABLE Cash (
  开户银行 TEXT COLLATE NOCASE,
  打印机类型 TEXT,
  状态 TEXT,
  整体与左 REAL,
  整体与上 REAL,
  日期与上 REAL,
  年与左 REAL,
  月与左 REAL,
  日与左 REAL,
  收款人户名与左 REAL,
  收款人户名与上 REAL,
  收款人帐号与左 REAL,
  收款人帐号与上 REAL,
  收款人开户行与左 REAL,
  收款人开户行与上 REAL,
  缴款人与左 REAL,
  缴款人与上 REAL,
  款项来源与左 REAL,
  款项来源与上 REAL,
  人民币大写与左 REAL,
  人民币大写与上 REAL,
  人民币大写字体大小 REAL,
  人民币大写每行字数 REAL,
  人民币小写与左 REAL,
  人民币小写与上 REAL,
  人民币小写间距 REAL,
  人民币与左 REAL,
  人民币与上 REAL
);
