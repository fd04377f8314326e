/*
 * Tests the grid's data model with no window: columns, rows, sorting, filtering and selection,
 * plus the sort routine on a row store. Added rows wait until Update or a header sort click places
 * them. Only placed rows that pass every column's filter appear in the shown list, ordered by the
 * sort column's case-folded text, with ties kept in arrival order. The fixed cases work from six
 * hand-made rows, and a randomized test drives a model and a plain Reference side by side,
 * comparing the shown rows after every step.
 */
#include "kit/grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kit/grid/CaseFold.h"
#include "kit/grid/GridSort.h"

namespace {

using kit::GridModel;

// The column count used by the fixture, the filter table and the reference.
constexpr int kCols = 3;

// Titles run Column A, Column B and on, with widths 100, 101, 102.
void MakeColumns(GridModel& model, int count = kCols) {
    for (int c = 0; c < count; ++c) model.InsertColumn(c, u"Column " + std::u16string(1, char16_t(u'A' + c)), 100 + c);
}

// Row ids in shown order, the form every ordering check compares.
std::vector<int> Shown(const GridModel& model) {
    std::vector<int> rows;
    for (int p = 0; p < model.GetShownCount(); ++p) rows.push_back(model.GetShownRow(p));
    return rows;
}

TEST(GridModelColumns, KeepTitlesWidthsAndOrder) {
    GridModel model;
    EXPECT_EQ(model.InsertColumn(0, u"Second", 150), 0);
    EXPECT_EQ(model.InsertColumn(0, u"First", 200), 0);
    // Position 99 lands at the end (2), and a negative width is stored as 0.
    EXPECT_EQ(model.InsertColumn(99, u"Last", -4), 2);
    ASSERT_EQ(model.GetColumnCount(), 3);
    EXPECT_EQ(model.GetColumnTitle(0), u"First");
    EXPECT_EQ(model.GetColumnTitle(1), u"Second");
    EXPECT_EQ(model.GetColumnTitle(2), u"Last");
    EXPECT_EQ(model.GetColumnWidth(0), 200);
    EXPECT_EQ(model.GetColumnWidth(1), 150);
    EXPECT_EQ(model.GetColumnWidth(2), 0);
    model.SetColumnWidth(1, 80);
    EXPECT_EQ(model.GetColumnWidth(1), 80);

    model.AddRow({u"a", u"b", u"c"});
    // Once any row exists, inserting a column fails with kNone and leaves the columns unchanged.
    EXPECT_EQ(model.InsertColumn(1, u"Late", 10), GridModel::kNone);
    EXPECT_EQ(model.GetColumnCount(), 3);
}

TEST(GridModelRows, IdsCountFromZeroAndWaitForTheLayoutPass) {
    GridModel model;
    MakeColumns(model);
    EXPECT_EQ(model.AddRow({u"a", u"b", u"c"}), 0);
    // A short row gets empty cells for the missing columns, and texts past the last column are
    // dropped.
    EXPECT_EQ(model.AddRow({u"d"}), 1);
    EXPECT_EQ(model.AddRow({u"e", u"f", u"g", u"dropped"}), 2);
    EXPECT_EQ(model.GetRowCount(), 3);
    EXPECT_TRUE(model.HasWaitingRows());
    EXPECT_EQ(model.GetShownCount(), 0);

    model.Update();
    EXPECT_FALSE(model.HasWaitingRows());
    EXPECT_EQ(Shown(model), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(model.GetText(1, 0), u"d");
    EXPECT_EQ(model.GetText(1, 1), u"");
    EXPECT_EQ(model.GetText(2, 2), u"g");
    EXPECT_EQ(model.GetText(2, 3), u"");
    // An out-of-range row or column reads as empty text.
    EXPECT_EQ(model.GetText(7, 0), u"");
}

TEST(GridModelRows, KeepAnyTextWhole) {
    GridModel model;
    MakeColumns(model);
    std::u16string huge(100000, u'\u0416');
    huge[500] = u'\0';
    huge[70000] = u'\n';
    const std::u16string odd = u"\U0001F600\u202E\r\n\t";
    model.AddRow({huge, odd, u""});
    model.AddRow({u"x", huge, odd});
    EXPECT_EQ(model.GetText(0, 0), huge);
    EXPECT_EQ(model.GetText(0, 1), odd);
    EXPECT_EQ(model.GetText(1, 1), huge);
    EXPECT_EQ(model.GetText(1, 2), odd);
    // Two bytes per UTF-16 unit of every stored text: both copies of huge and odd, plus 1 for x,
    // while the empty cell adds nothing.
    EXPECT_EQ(model.GetTextBytes(), (2 * huge.size() + 2 * odd.size() + 1) * 2);
}

TEST(GridModelRows, ChangingCellsManyTimesKeepsEveryText) {
    GridModel model;
    MakeColumns(model);
    for (int i = 0; i < 200; ++i) model.AddRow({u"row", std::u16string(i % 7, u'a'), u"tail"});
    // Enough replaced text to make the store compact itself several times.
    const std::u16string big(20000, u'b');
    for (int round = 0; round < 60; ++round) {
        // Odd rounds write big and even rounds write small, to rows 0 to 59; rows 60 and on keep
        // their first text.
        model.SetText(round % 200, 1, round % 2 ? big : u"small");
    }
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(model.GetText(i, 0), u"row");
        EXPECT_EQ(model.GetText(i, 2), u"tail");
    }
    EXPECT_EQ(model.GetText(59, 1), big);
    EXPECT_EQ(model.GetText(58, 1), u"small");
    EXPECT_EQ(model.GetText(100, 1), std::u16string(100 % 7, u'a'));
    // Caps memory at four times the bytes of sixty big texts.
    EXPECT_LT(model.GetMemoryUsage(), 4 * 60 * big.size() * 2);
}

// Six rows with case-only duplicates (bob and Bob), an empty name and an empty surname, placed by
// Update before each test.
class GridModelOrder : public ::testing::Test {
protected:
    void SetUp() override {
        MakeColumns(model);
        model.AddRow({u"bob", u"Smith", u"SMTP"});        // 0
        model.AddRow({u"Anna", u"jones", u"EX"});         // 1
        model.AddRow({u"", u"Stone", u"SMTP"});           // 2
        model.AddRow({u"Bob", u"smithers", u"smtp"});     // 3
        model.AddRow({u"anna-maria", u"", u"EX"});        // 4
        model.AddRow({u"\u00C9mile", u"\u00E9mile", u"SMTP"});  // 5
        model.Update();
    }
    GridModel model;
};

TEST_F(GridModelOrder, HeaderClicksSortAscendingThenReverseOneColumnAtATime) {
    model.ClickSortColumn(0);
    EXPECT_EQ(model.GetSortColumn(), 0);
    EXPECT_TRUE(model.IsSortAscending());
    // Case does not order: bob and Bob keep the order in which they came.
    EXPECT_EQ(Shown(model), (std::vector<int>{2, 1, 4, 0, 3, 5}));

    model.ClickSortColumn(0);
    EXPECT_FALSE(model.IsSortAscending());
    // Descending reverses the order, but ties keep arrival order, so 0 is still before 3.
    EXPECT_EQ(Shown(model), (std::vector<int>{5, 0, 3, 4, 1, 2}));

    model.ClickSortColumn(0);
    // A third click turns the sort ascending again rather than clearing it.
    EXPECT_TRUE(model.IsSortAscending());

    model.ClickSortColumn(1);
    EXPECT_EQ(model.GetSortColumn(), 1);
    // Changing to another column starts ascending.
    EXPECT_TRUE(model.IsSortAscending());
    EXPECT_EQ(Shown(model), (std::vector<int>{4, 1, 0, 3, 2, 5}));

    model.ClearSort();
    EXPECT_EQ(model.GetSortColumn(), GridModel::kNone);
    // ClearSort falls back to the order in which rows were added.
    EXPECT_EQ(Shown(model), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GridModelOrder, RowsAddedUnderASortTakeTheirSortedPlace) {
    model.Sort(1, false);
    model.AddRow({u"late", u"Smith", u""});   // ties with row 0: after it
    model.AddRow({u"later", u"zz", u""});
    // The two new rows wait for Update even under a sort.
    EXPECT_EQ(model.GetShownCount(), 6);
    model.Update();
    // \u00E9 folds above z: row 5 stays first.
    EXPECT_EQ(Shown(model), (std::vector<int>{5, 7, 2, 3, 0, 6, 1, 4}));
}

// Filter text per column and the row ids expected, in order, with no sort in force.
struct FilterCase {
    std::u16string filters[kCols];
    std::vector<int> shown;
};

TEST_F(GridModelOrder, FiltersMatchSubstringsWithoutRegardToCase) {
    // Filters combine across columns: b in column 0 and ex in column 2 share no row, and a space
    // matches nothing because no cell holds one.
    const FilterCase cases[] = {
        {{u"", u"", u""}, {0, 1, 2, 3, 4, 5}},
        {{u"ANNA", u"", u""}, {1, 4}},
        {{u"", u"SMITH", u""}, {0, 3}},
        {{u"", u"mIt", u"smtp"}, {0, 3}},
        {{u"b", u"", u"ex"}, {}},
        {{u"", u"o", u""}, {1, 2}},
        {{u"", u"\u00C9MI", u""}, {5}},
        {{u"", u"x", u""}, {}},
        {{u" ", u"", u""}, {}},
    };
    for (const FilterCase& c : cases) {
        for (int col = 0; col < kCols; ++col) model.SetFilterText(col, c.filters[col]);
        EXPECT_EQ(Shown(model), c.shown) << std::string(c.filters[1].begin(), c.filters[1].end());
        // Filtering never removes rows; it only hides them.
        EXPECT_EQ(model.GetRowCount(), 6);
    }
}

TEST_F(GridModelOrder, AnEmptyCellFailsEveryFilterThatHoldsText) {
    model.SetFilterText(0, u"a");
    EXPECT_EQ(Shown(model), (std::vector<int>{1, 4}));
    model.SetFilterText(1, u"n");
    // Row 4 passes the first filter, but its empty surname fails n.
    EXPECT_EQ(Shown(model), (std::vector<int>{1}));
}

TEST_F(GridModelOrder, TypingAndDeletingFilterTextComeBackToTheSameRows) {
    model.Sort(0, true);
    const std::u16string typed = u"SMITHERS";
    std::vector<std::vector<int>> steps;
    for (std::size_t n = 0; n <= typed.size(); ++n) {
        model.SetFilterText(1, typed.substr(0, n));
        steps.push_back(Shown(model));
    }
    // After SMI, rows 0 and 3 remain, in the column 0 sort where bob and Bob tie.
    EXPECT_EQ(steps[3], (std::vector<int>{0, 3}));
    EXPECT_EQ(steps.back(), (std::vector<int>{3}));
    // Counts n down from the full length to 0, so each shortened filter must give back the rows
    // seen while typing.
    for (std::size_t n = typed.size() + 1; n-- > 0;) {
        model.SetFilterText(1, typed.substr(0, n));
        EXPECT_EQ(Shown(model), steps[n]) << n;
    }
}

TEST_F(GridModelOrder, ClearingAllFiltersShowsEveryRowAgain) {
    model.SetFilterText(0, u"a");
    model.SetFilterText(2, u"e");
    EXPECT_TRUE(model.HasFilter());
    // ClearFilters empties every filter text and shows all placed rows again.
    model.ClearFilters();
    EXPECT_FALSE(model.HasFilter());
    EXPECT_EQ(model.GetFilterText(0), u"");
    EXPECT_EQ(Shown(model), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GridModelOrder, RowsAddedUnderAFilterShowOnlyWhenTheyPass) {
    model.Sort(0, true);
    model.SetFilterText(2, u"smtp");
    model.AddRow({u"aaron", u"", u"SMTP"});  // 6
    model.AddRow({u"abel", u"", u"X400"});   // 7
    model.Update();
    // aaron passes and sorts right after the empty name; abel fails the smtp filter but is still
    // counted.
    EXPECT_EQ(Shown(model), (std::vector<int>{2, 6, 0, 3, 5}));
    EXPECT_EQ(model.GetRowCount(), 8);
}

TEST_F(GridModelOrder, ChangedCellsMoveInTheSortAndTheFilter) {
    model.Sort(0, true);
    model.SetFilterText(1, u"sm");
    EXPECT_EQ(Shown(model), (std::vector<int>{0, 3}));
    // SetText re-sorts at once, without Update, so zed moves after Bob.
    model.SetText(0, 0, u"zed");
    EXPECT_EQ(Shown(model), (std::vector<int>{3, 0}));
    // A changed cell can also start passing the filter: row 4 joins and comes first by its name.
    model.SetText(4, 1, u"Smalls");
    EXPECT_EQ(Shown(model), (std::vector<int>{4, 3, 0}));
    model.SetText(3, 1, u"gone");
    EXPECT_EQ(Shown(model), (std::vector<int>{4, 0}));
}

TEST_F(GridModelOrder, SelectionFollowsTheRowThroughSortsAndFilters) {
    EXPECT_EQ(model.GetSelectedRow(), GridModel::kNone);
    EXPECT_EQ(model.GetSelectedPosition(), GridModel::kNone);
    model.SelectRow(3);
    EXPECT_EQ(model.GetSelectedPosition(), 3);
    model.Sort(0, true);
    EXPECT_EQ(model.GetSelectedRow(), 3);
    // Selection is kept by row id, so after the sort row 3 sits at position 4.
    EXPECT_EQ(model.GetSelectedPosition(), 4);
    model.SetFilterText(0, u"ann");
    EXPECT_EQ(model.GetSelectedRow(), 3);
    // Hidden by the filter, the row stays selected but has no position.
    EXPECT_EQ(model.GetSelectedPosition(), GridModel::kNone);
    model.SetFilterText(0, u"");
    EXPECT_EQ(model.GetSelectedPosition(), 4);
    model.SelectRow(1);
    EXPECT_EQ(model.GetSelectedPosition(), 1);
    model.SelectRow(6);
    // Selecting an id that does not exist clears the selection.
    EXPECT_EQ(model.GetSelectedRow(), GridModel::kNone);
}

TEST_F(GridModelOrder, RemoveAllKeepsColumnsSortAndFiltersAndDropsTheSelection) {
    model.Sort(1, false);
    model.SetFilterText(2, u"smtp");
    model.SelectRow(0);
    // RemoveAll drops only the rows and the selection.
    model.RemoveAll();
    EXPECT_EQ(model.GetRowCount(), 0);
    EXPECT_EQ(model.GetShownCount(), 0);
    EXPECT_EQ(model.GetSelectedRow(), GridModel::kNone);
    EXPECT_EQ(model.GetColumnCount(), kCols);
    EXPECT_EQ(model.GetSortColumn(), 1);
    EXPECT_FALSE(model.IsSortAscending());
    EXPECT_EQ(model.GetFilterText(2), u"smtp");

    // Ids restart at 0.
    EXPECT_EQ(model.AddRow({u"a", u"m", u"SMTP"}), 0);
    EXPECT_EQ(model.AddRow({u"b", u"z", u"SMTP"}), 1);
    EXPECT_EQ(model.AddRow({u"c", u"q", u"EX"}), 2);
    model.Update();
    // The kept filter hides row 2, and the kept descending sort puts z before m.
    EXPECT_EQ(Shown(model), (std::vector<int>{1, 0}));
}

// Against a plain reference: filter every row, then a stable sort of the
// folded texts. Random texts from a small alphabet with long shared
// prefixes make ties and deep key refinements common.
class Reference {
public:
    // Every row added, placed or not, in id order.
    std::vector<std::vector<std::u16string>> rows;
    // How many leading rows the model has placed; it follows Update, a sort click and RemoveAll.
    std::size_t placed = 0;
    int sortColumn = -1;
    bool ascending = true;
    std::u16string filters[kCols];

    // Filters by folded substring, then stable-sorts; descending compares the other way round, so
    // ties stay in arrival order.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (std::size_t r = 0; r < placed; ++r) {
            bool pass = true;
            for (int c = 0; c < kCols; ++c) {
                if (!filters[c].empty() && kit::FoldCase(rows[r][c]).find(kit::FoldCase(filters[c])) == std::u16string::npos) {
                    pass = false;
                }
            }
            if (pass) out.push_back(static_cast<int>(r));
        }
        if (sortColumn >= 0) {
            std::stable_sort(out.begin(), out.end(), [this](int a, int b) {
                const std::u16string fa = kit::FoldCase(rows[a][sortColumn]);
                const std::u16string fb = kit::FoldCase(rows[b][sortColumn]);
                return ascending ? fa < fb : fb < fa;
            });
        }
        return out;
    }
};

// Half the texts start with one of two fixed prefixes, then take up to 11 characters from the
// alphabet, so equal texts and long shared prefixes are common.
std::u16string RandomText(std::mt19937& rng) {
    // The modulus of 14 also reaches the array's terminating NUL, so NUL can be drawn like any
    // other character.
    static const char16_t alphabet[] = u"aAbB\u00E9\u00C9\u03C3\u03A3\u03C2\u0416\u0436 \0";
    std::u16string prefix;
    switch (rng() % 4) {
        case 0: prefix = u"00000000812B1FA4BEA310199D6E00DD010F5402"; break;
        case 1: prefix = u"aaaaaaa"; break;
        default: break;
    }
    std::u16string text = prefix;
    const int length = static_cast<int>(rng() % 12);
    for (int i = 0; i < length; ++i) text.push_back(alphabet[rng() % 14]);
    return text;
}

TEST(GridModelAgainstReference, AgreesAfterEveryRandomStep) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        GridModel model;
        MakeColumns(model);
        Reference ref;
        ref.rows.clear();
        for (int step = 0; step < 400; ++step) {
            // Values 0 to 8 add a row, 9 to 11 update, 12 and 13 click a header, 14 to 16 edit a
            // filter, and 17 and 18 change a cell. What remains, including a cell change with no
            // rows, removes all rows one time in eight and otherwise clears the filters.
            const unsigned op = rng() % 20;
            if (op < 9) {
                std::vector<std::u16string> texts;
                for (int c = 0; c < kCols; ++c) texts.push_back(RandomText(rng));
                const std::u16string_view views[kCols] = {texts[0], texts[1], texts[2]};
                ASSERT_EQ(model.AddRow(views, kCols), static_cast<int>(ref.rows.size()));
                ref.rows.push_back(texts);
            } else if (op < 12) {
                model.Update();
                ref.placed = ref.rows.size();
            } else if (op < 14) {
                const int column = static_cast<int>(rng() % kCols);
                model.ClickSortColumn(column);
                // Follows the click rule: the same column toggles direction and a new one starts
                // ascending; the click also places waiting rows.
                ref.ascending = column == ref.sortColumn ? !ref.ascending : true;
                ref.sortColumn = column;
                ref.placed = ref.rows.size();
            } else if (op < 17) {
                const int column = static_cast<int>(rng() % kCols);
                std::u16string text = ref.filters[column];
                // Filters stay at most three characters: shortened one time in three, otherwise
                // grown while short and cleared once full.
                if (rng() % 3 == 0 && !text.empty()) {
                    text.pop_back();
                } else if (text.size() < 3) {
                    text.push_back(u"ab\u00C9\u03C3 0"[rng() % 6]);
                } else {
                    text.clear();
                }
                model.SetFilterText(column, text);
                ref.filters[column] = text;
            } else if (op < 19 && !ref.rows.empty()) {
                const int row = static_cast<int>(rng() % ref.rows.size());
                const int column = static_cast<int>(rng() % kCols);
                const std::u16string text = RandomText(rng);
                model.SetText(row, column, text);
                ref.rows[row][column] = text;
            } else if (rng() % 8 == 0) {
                model.RemoveAll();
                ref.rows.clear();
                ref.placed = 0;
            } else {
                model.ClearFilters();
                for (auto& f : ref.filters) f.clear();
            }
            // Compared after every step, so a wrong operation is caught at the step where it
            // happens.
            ASSERT_EQ(Shown(model), ref.Shown()) << "seed " << seed << " step " << step;
            ASSERT_EQ(model.GetRowCount(), static_cast<int>(ref.rows.size()));
        }
    }
}

// Texts made mostly of x with an occasional X, NUL or y give long shared prefixes and case-only
// ties. The sort must order them exactly as a stable sort of folded texts does, in both
// directions.
TEST(GridSort, MatchesAStableSortOfFoldedTextsForLongSharedPrefixes) {
    std::mt19937 rng(7);
    kit::GridRowStore store;
    std::vector<std::u16string> texts;
    for (int i = 0; i < 3000; ++i) {
        std::u16string t(static_cast<std::size_t>(rng() % 40), u'x');
        // Three characters in four are x; the rest pick from the four-unit literal, whose NUL is
        // reached by indexing the array.
        for (auto& u : t) u = u"xX\u0000y"[rng() % 4 == 0 ? rng() % 4 : 0];
        texts.push_back(t);
        const std::u16string_view view = t;
        // Each text becomes a one-cell row whose id is its index; SortGridRows orders these ids by
        // column 0.
        store.Add(&view, 1);
    }
    for (bool ascending : {true, false}) {
        std::vector<std::uint32_t> rows(texts.size());
        for (std::uint32_t i = 0; i < rows.size(); ++i) rows[i] = i;
        std::vector<std::uint32_t> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            const std::u16string fa = kit::FoldCase(texts[a]);
            const std::u16string fb = kit::FoldCase(texts[b]);
            return ascending ? fa < fb : fb < fa;
        });
        kit::SortGridRows(rows, store, 0, ascending);
        EXPECT_EQ(rows, expected);
    }
}

}  // namespace
