#pragma once
// A point table and a page window for driving the boundary page cores without Qt. The table
// keeps its rows and raises the page's row events as the data table does: once per row that
// enters or leaves, none for ClearRows. The view records what the page asked of its window.

#include "app/core/BoundaryPage.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CFakePointTable : public IPointTable {
public:
    // A cell: a number, or nothing for a text that is no number.
    using CCell = std::optional<double>;

    CBoundaryPageCore* m_pPage = nullptr; // receives the row events

    void SetRedraw(bool) override {}
    void SetFillOption(bool) override {}
    void SetMaxRows(int nRows) override { m_nMaxRows = nRows; }
    void SetColumnColor(int nColumn, CColorRef crColor) override {
        m_columnColors[nColumn] = crColor;
    }
    void SetColumnHeading(int nColumn, const std::string& sHeading) override {
        m_headings[nColumn] = sHeading;
    }
    void SetCellColor(int nRow, int nColumn, CColorRef crColor) override {
        m_cellColors[{nRow, nColumn}] = crColor;
    }
    void SetCellReadOnly(int nRow, int nColumn, bool bReadOnly) override {
        m_readOnlyCells[{nRow, nColumn}] = bReadOnly;
    }
    void SetRowSelected(int, bool) override {}
    void ClearRows() override {
        m_rows.clear();
        m_cellColors.clear();
        m_readOnlyCells.clear();
    }
    void InsertRow(int nPosition, double dX, double dZ) override {
        if (m_nMaxRows > 0 && RowCount() >= m_nMaxRows)
            return; // the table refuses the row, as the data table does
        const int n = RowCount();
        const int at = nPosition < 0 || nPosition > n ? n : nPosition;
        m_rows.insert(m_rows.begin() + at, std::array<CCell, 2>{dX, dZ});
        if (m_pPage)
            m_pPage->OnGridRowAdded();
    }
    // The user's Insert key: a row whose cells hold no number yet.
    void InsertBlankRow(int nPosition) {
        m_rows.insert(m_rows.begin() + nPosition, std::array<CCell, 2>{});
        if (m_pPage)
            m_pPage->OnGridRowAdded();
    }
    void RemoveRow(int nRow) override {
        if (nRow < 0 || nRow >= RowCount())
            return;
        m_rows.erase(m_rows.begin() + nRow);
        if (m_pPage)
            m_pPage->OnGridRowDeleted();
    }
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    std::optional<double> Value(int nRow, int nColumn) const override {
        if (nRow < 0 || nRow >= RowCount()) {
            ++m_nMissingRowReads;
            return std::nullopt;
        }
        return m_rows[static_cast<std::size_t>(nRow)][static_cast<std::size_t>(nColumn)];
    }
    void SetValue(int nRow, int nColumn, double dValue) override {
        m_rows[static_cast<std::size_t>(nRow)][static_cast<std::size_t>(nColumn)] = dValue;
    }

    // The user types into a cell (the page then gets the edit-done event from the test).
    void Type(int nRow, int nColumn, CCell value) {
        m_rows[static_cast<std::size_t>(nRow)][static_cast<std::size_t>(nColumn)] = value;
    }
    double X(int nRow) const { return *m_rows[static_cast<std::size_t>(nRow)][0]; }
    double Z(int nRow) const { return *m_rows[static_cast<std::size_t>(nRow)][1]; }
    std::optional<CColorRef> CellColor(int nRow, int nColumn) const {
        const auto it = m_cellColors.find({nRow, nColumn});
        return it == m_cellColors.end() ? std::nullopt : std::optional<CColorRef>(it->second);
    }
    bool IsReadOnly(int nRow, int nColumn) const {
        const auto it = m_readOnlyCells.find({nRow, nColumn});
        return it != m_readOnlyCells.end() && it->second;
    }

    std::vector<std::array<CCell, 2>> m_rows;
    std::map<int, CColorRef> m_columnColors;
    std::map<int, std::string> m_headings;
    std::map<std::pair<int, int>, CColorRef> m_cellColors;
    std::map<std::pair<int, int>, bool> m_readOnlyCells;
    int m_nMaxRows = 0;
    mutable int m_nMissingRowReads = 0; // reads of rows the table does not have
};

class CFakePageView : public IBoundaryPageView {
public:
    void Repaint() override { ++m_nRepaints; }
    void SetFocusTo(int nControlId) override { m_nFocus = nControlId; }
    void SetSheetCaption(const std::string& sCaption) override { m_sCaption = sCaption; }
    void ReadFields() override { ++m_nReads; }
    void ShowFields() override { ++m_nShows; }
    void ShowMessage(const CCheckMessage& message) override { m_messages.push_back(message); }

    int m_nRepaints = 0;
    int m_nFocus = 0;
    std::string m_sCaption;
    int m_nReads = 0;
    int m_nShows = 0;
    std::vector<CCheckMessage> m_messages;
};

// A page core with its own fake table and view, the table wired to the page's events. The
// first page of a sheet passes pFirst nullptr.
template <class Page> struct CPageRig {
    CPageRig(CVeldoApp& app, int nLayer, const Page* pFirst)
        : m_page(app, nLayer, m_table, m_view, pFirst) {
        m_table.m_pPage = &m_page;
    }
    CFakePointTable m_table;
    CFakePageView m_view;
    Page m_page;
};
