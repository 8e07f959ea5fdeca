-- Layout rows of the industrial and commercial bank's cash deposit slip and of the Liupanshui bank's cash
-- deposit slip with payer: six per bank, one per printer type; the row in use holds 状态 '1'. The payer's
-- font size and line length are read only by the Liupanshui slip.
CREATE TABLE gsCash (
  开户银行 TEXT COLLATE NOCASE,
  打印机类型 TEXT,
  状态 TEXT,
  整体与左 REAL,
  整体与上 REAL,
  年与左 REAL,
  月与左 REAL,
  日与左 REAL,
  日期与上 REAL,
  存款人全称与左 REAL,
  存款人全称与上 REAL,
  存款人帐号与左 REAL,
  存款人帐号与上 REAL,
  存款人开户行与左 REAL,
  存款人开户行与上 REAL,
  款项来源与左 REAL,
  款项来源与上 REAL,
  交款人与左 REAL,
  交款人与上 REAL,
  交款人字体大小 REAL,
  交款人每行字数 REAL,
  人民币大写与左 REAL,
  人民币大写与上 REAL,
  人民币大写字体大小 REAL,
  人民币大写每行字数 REAL,
  人民币小写与左 REAL,
  人民币小写与上 REAL,
  人民币小写间距 REAL
);
