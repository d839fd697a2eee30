/*
 * Supplies matching Header, Row and LaterRow texts for each table, with tabs between cells and
 * \r\n at the line ends. Tests join them into one text: header and row to check columns, all three
 * to check duplicates. Text cells carry a name and their zero-based column, floats are the column
 * plus .25, and integers are the column plus 10 or plus 100000. In LaterRow every cell but the key
 * changes: text gains " later", floats end in .75 and integers grow by one. The variables are
 * inline, so several test sources can include them.
 */
#pragma once

// The small texts of each table's tests: a header, a record of key 7 (PanelA for the panel
// animations) whose cells are told apart by their column, and a later record of the same key.

namespace AchieveFixture {
// Titles are plain column numbers, not field names, so a table that loads this text has to read
// its cells by position.
inline const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\r\n";
inline const char* const Row =
    "7\tachieveName 1\t100002\tnumber 3\t100004\trewardNumber 5\t100006\tscriptName 7\r\n";
// Adjacent literals are joined by the compiler, so a break inside a cell adds nothing:
// "rewardNumber " and "5 later" form one cell. The blank at the break must stay.
inline const char* const LaterRow =
    "7\tachieveName 1 later\t100003\tnumber 3 later\t100005\trewardNumber "
    "5 later\t100007\tscriptName 7 later\r\n";
} // namespace AchieveFixture

namespace CastleUpgradeFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\th5\th6\r\n";
// Integer cells stand at columns 2 and 5, hence 100002 and 100005; the others after the key are
// text.
inline const char* const Row =
    "7\tName 1\t100002\tUpgradeFormula 3\tCastleImage 4\t100005\tCostFormula 6\r\n";
inline const char* const LaterRow =
    "7\tName 1 later\t100003\tUpgradeFormula 3 later\tCastleImage 4 "
    "later\t100006\tCostFormula 6 later\r\n";
} // namespace CastleUpgradeFixture

namespace DropOutFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\r\n";
// The only float is column 3, so it reads 3.25 here and 3.75 in the later row.
inline const char* const Row = "7\tname 1\tpartName 2\t3.25\t100004\r\n";
inline const char* const LaterRow = "7\tname 1 later\tpartName 2 later\t3.75\t100005\r\n";
} // namespace DropOutFixture

namespace GameGlobalFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\r\n";
inline const char* const Row =
    "7\t1.25\t2.25\t100003\t100004\t100005\t100006\t100007\t100008\t100009\r\n";
inline const char* const LaterRow =
    "7\t1.75\t2.75\t100004\t100005\t100006\t100007\t100008\t100009\t100010\r\n";
} // namespace GameGlobalFixture

namespace ItemFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\th5\r\n";
// Shows both integer forms: column 2 is 10 + 2 = 12 and column 3 is 100000 + 3 = 100003.
inline const char* const Row = "7\titemName 1\t12\t100003\t4.25\t100005\r\n";
inline const char* const LaterRow = "7\titemName 1 later\t13\t100004\t4.75\t100006\r\n";
} // namespace ItemFixture

namespace MonsterFixture {
// Has 21 titles, h0 to h20, the width the monster column test expects from GetSingleLine.
inline const char* const Header =
    "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\th13\th14\th15\th"
    "16\th17\th18\th19\th20\r\n";
// Column 9 is 19 and column 10 is 20, both from the plus 10 form, while columns 15 to 19 use the
// plus 100000 form.
inline const char* const Row =
    "7\tformalName 1\t12\t3.25\t4.25\t5.25\tskill 6\t7.25\tprefabName "
    "8\t19\t20\t11.25\t12.25\tmonsterClass "
    "13\t14.25\t100015\t100016\t100017\t100018\t100019\tdropOutStage 20\r\n";
inline const char* const LaterRow =
    "7\tformalName 1 later\t13\t3.75\t4.75\t5.75\tskill 6 later\t7.75\tprefabName 8 "
    "later\t20\t21\t11.75\t12.75\tmonsterClass 13 "
    "later\t14.75\t100016\t100017\t100018\t100019\t100020\tdropOutStage 20 later\r\n";
} // namespace MonsterFixture

namespace MonsterUpgradeFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\r\n";
// Columns 1 to 7 are all text, even those named after quantities; only columns 8 and 9, holding 18
// and 100009, are integers.
inline const char* const Row = "7\tattack 1\tdefense 2\tblood 3\tskill 4\tattackSpeed 5\tmoveSpeed "
                               "6\tattackRange 7\t18\t100009\tCostFormula 10\r\n";
inline const char* const LaterRow =
    "7\tattack 1 later\tdefense 2 later\tblood 3 later\tskill 4 later\tattackSpeed 5 "
    "later\tmoveSpeed 6 later\tattackRange 7 later\t19\t100010\tCostFormula 10 later\r\n";
} // namespace MonsterUpgradeFixture

namespace SignInFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\r\n";
// Columns 1 to 3 are integers, so the duplicate test compares 100001 with the later 100002 instead
// of a text cell.
inline const char* const Row = "7\t100001\t100002\t100003\tImageName 4\r\n";
inline const char* const LaterRow = "7\t100002\t100003\t100004\tImageName 4 later\r\n";
} // namespace SignInFixture

namespace SkillFixture {
inline const char* const Header =
    "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\th13\th14\r\n";
// The last cell is an integer, so its \r\n ending follows a number here rather than text.
inline const char* const Row =
    "7\tskillName 1\t12\t3.25\t4.25\t15\t6.25\t7.25\t8.25\t9.25\tskillUpgradeFormula "
    "10\t21\t100012\tCostFormula 13\t100014\r\n";
inline const char* const LaterRow =
    "7\tskillName 1 later\t13\t3.75\t4.75\t16\t6.75\t7.75\t8.75\t9.75\tskillUpgradeFormula 10 "
    "later\t22\t100013\tCostFormula 13 later\t100015\r\n";
} // namespace SkillFixture

namespace UIAnimationFixture {
inline const char* const Header = "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\r\n";
// The key is text, so lookups use "PanelA" instead of 7. Column 1 is text as well, and columns 2
// to 12 are fractions.
inline const char* const Row =
    "PanelA\tanimationType "
    "1\t2.25\t3.25\t4.25\t5.25\t6.25\t7.25\t8.25\t9.25\t10.25\t11.25\t12.25\r\n";
inline const char* const LaterRow =
    "PanelA\tanimationType 1 "
    "later\t2.75\t3.75\t4.75\t5.75\t6.75\t7.75\t8.75\t9.75\t10.75\t11.75\t12.75\r\n";
} // namespace UIAnimationFixture

namespace WishFixture {
inline const char* const Header =
    "h0\th1\th2\th3\th4\th5\th6\th7\th8\th9\th10\th11\th12\th13\th14\th15\r\n";
// Text formulas stand between the numbers at columns 3, 5, 9, 11 and 15, so a shift by one puts
// text where a number belongs.
inline const char* const Row =
    "7\titemName 1\t100002\texpCostFormula 3\t4.25\texpProbabilityFormula "
    "5\t6.25\t7.25\t100008\tRMBCostFormula 9\t10.25\tRMBProbabilityFormula "
    "11\t12.25\t13.25\t14.25\tpercentFormula 15\r\n";
inline const char* const LaterRow =
    "7\titemName 1 later\t100003\texpCostFormula 3 later\t4.75\texpProbabilityFormula 5 "
    "later\t6.75\t7.75\t100009\tRMBCostFormula 9 later\t10.75\tRMBProbabilityFormula 11 "
    "later\t12.75\t13.75\t14.75\tpercentFormula 15 later\r\n";
} // namespace WishFixture

namespace WordFixture {
inline const char* const Header = "h0\th1\th2\th3\r\n";
// All three columns after the key are text, so a mix-up of languages shows only through the name
// and number inside each cell.
inline const char* const Row = "7\twordTextCN 1\twordTextEN 2\twordTextJP 3\r\n";
inline const char* const LaterRow =
    "7\twordTextCN 1 later\twordTextEN 2 later\twordTextJP 3 later\r\n";
} // namespace WordFixture
