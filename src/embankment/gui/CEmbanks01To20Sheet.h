#pragma once
// CEmbanks01To20Sheet: the sheet of the embankment soil editor, one page per embankment layer in
// use (page 1 always, at most 20). Every page object exists for the whole run so that the editor
// can read the pages back after OK; a page the sheet did not add keeps m_bVisited 0.

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CBoundarySheet.h"
#include "embankment/gui/CEmbankPage.h"

#include <array>
#include <memory>

class CEmbanks01To20Sheet : public CBoundarySheet {
public:
    explicit CEmbanks01To20Sheet(const QString& sCaption);

    CEmbankPage& Page(int nLayer) { return *m_layerPages.at(static_cast<std::size_t>(nLayer)); }

    int m_nEmbankLayerCount;

private:
    std::array<std::unique_ptr<CEmbankPage>, kMaxEmbankLayers> m_layerPages;
};
