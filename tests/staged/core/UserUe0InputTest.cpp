// The working lists of the user-defined initial pressures: loading, the checks of OK and their
// order, storing.
#include "staged/core/UserUe0Input.h"
#include "staged/core/StagedMessages.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kLbPerKpa = 20.8846;

struct CUserUe0 : ::testing::Test {
    std::unique_ptr<CVeldoApp> app = std::make_unique<CVeldoApp>();
    CUserUe0Lists lists;
    void SetUp() override {
        app->m_nFoundLayers = 4; // layers 1 to 3 edited
        lists.Load(*app, 1.0);   // each edited layer one point (0.5, 0)
    }
    void Point(int nLayer, int i, double zh, double ue) {
        lists.m_dWorkZH[nLayer - 1][i] = zh;
        lists.m_dWorkUe[nLayer - 1][i] = ue;
    }
};

TEST_F(CUserUe0, LoadTakesTheEditedLayersInDisplayUnits) {
    app->m_dUserUe0[1][0] = 10.0;
    app->m_nUserUe0Points[3] = 5; // the lowest layer is not edited
    lists.Load(*app, kLbPerKpa);
    EXPECT_EQ(lists.m_nWorkPoints[0], 1);
    EXPECT_EQ(lists.m_dWorkZH[0][0], 0.5);
    EXPECT_DOUBLE_EQ(lists.m_dWorkUe[1][0], 10.0 * kLbPerKpa);
    EXPECT_EQ(lists.m_nWorkPoints[3], 0);
    EXPECT_FALSE(lists.Fault(4));
}

// Each refusal names the highest failing layer and points at the cell to mend there: its first
// failing point for a value, the list as a whole for a count.
TEST_F(CUserUe0, ChecksComeInTheirOrderAndNameTheHighestLayer) {
    using CCell = CUserUe0Lists::CCell;
    const struct {
        const char* sCase;
        void (*fnBreak)(CUserUe0&);
        CCheckMessage expected;
        CCell cell;
    } cases[] = {
        {"Z/H 1.2 in layers 1 and 2 (its second point), Ue -1 in 3",
         [](CUserUe0& f) {
             f.Point(1, 0, 1.2, 5.0);
             f.lists.m_nWorkPoints[1] = 3;
             f.Point(2, 1, -0.1, 5.0);
             f.Point(2, 2, 1.5, 5.0);
             f.Point(3, 0, 0.5, -1.0);
         },
         NumberedMessage(CStagedMessage::UserUe0ZH, {2}), CCell{1, 1, 0}},
        {"Ue -1 in layer 1, 11 points in 2",
         [](CUserUe0& f) {
             f.Point(1, 0, 0.5, -1.0);
             f.lists.m_nWorkPoints[1] = 11;
         },
         NumberedMessage(CStagedMessage::UserUe0Negative, {1}), CCell{0, 0, 1}},
        {"11 points in layer 3, none in 2",
         [](CUserUe0& f) {
             f.lists.m_nWorkPoints[2] = 11;
             f.lists.m_nWorkPoints[1] = 0;
         },
         NumberedMessage(CStagedMessage::UserUe0TooMany, {3}), CCell{2, -1, 0}},
        {"none in layer 2", [](CUserUe0& f) { f.lists.m_nWorkPoints[1] = 0; },
         NumberedMessage(CStagedMessage::UserUe0None, {2}), CCell{1, -1, 0}},
        {"a cell that holds no number", [](CUserUe0& f) { f.Point(1, 0, 0.5, std::nan("")); },
         NumberedMessage(CStagedMessage::UserUe0Negative, {1}), CCell{0, 0, 1}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.fnBreak(*this);
        const auto fault = lists.Fault(4);
        ASSERT_TRUE(fault) << c.sCase;
        EXPECT_EQ(fault->message, c.expected) << c.sCase;
        EXPECT_EQ(fault->cell, c.cell) << c.sCase;
    }
}

// The dialog refuses a cell without a number before any range: the first such cell, layer by
// layer, point by point, Z/H before Ue.
TEST_F(CUserUe0, FindsTheFirstCellWithoutANumber) {
    using CCell = CUserUe0Lists::CCell;
    EXPECT_FALSE(lists.FirstBlankCell());
    Point(1, 0, 1.2, -5.0); // out of range, yet numbers
    lists.m_nWorkPoints[2] = 2;
    Point(3, 1, std::nan(""), std::nan(""));
    EXPECT_EQ(lists.FirstBlankCell(), (CCell{2, 1, 0}));
    Point(2, 0, 0.5, std::nan(""));
    EXPECT_EQ(lists.FirstBlankCell(), (CCell{1, 0, 1}));
}

TEST_F(CUserUe0, EdgeValuesPassAndTheLowestLayerIsNotCounted) {
    Point(1, 0, 1.0, 0.0);
    Point(2, 0, 0.0, 0.0);
    lists.m_nWorkPoints[2] = 10;
    // The lowest layer, never edited, may hold anything in the working copy's count check.
    lists.m_nWorkPoints[3] = 0;
    EXPECT_FALSE(lists.Fault(4));
}

TEST_F(CUserUe0, StoreWritesTheEditedLayersInKilopascals) {
    app->m_nUserUe0Points[3] = 7;
    lists.Load(*app, kLbPerKpa);
    lists.m_nWorkPoints[0] = 2;
    Point(1, 0, 0.0, 100.0);
    Point(1, 1, 1.0, 0.0);
    lists.Store(*app, kLbPerKpa);
    EXPECT_EQ(app->m_nUserUe0Points[0], 2);
    EXPECT_NEAR(app->m_dUserUe0[0][0], 4.788, 5e-4); // 100 lb/ft2
    EXPECT_EQ(app->m_dUserUe0ZH[0][1], 1.0);
    EXPECT_EQ(app->m_nUserUe0Points[3], 7); // untouched
}

} // namespace
