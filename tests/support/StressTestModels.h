#pragma once
// Small projects for the stress tests, built directly on the data model: one soil (γ 20 kN/m3,
// ν 0.3) under flat ground at 100 m, merged abscissae 0, 50, 100, 150, 200 (entry 0 the
// -100000 sentinel, later entries padded far beyond the section), and the loads of each case.

#include "app/core/VeldoApp.h"
#include "support/ProjectBuilder.h"

#include <initializer_list>
#include <memory>
#include <utility>

inline void SetFlatModel(CVeldoApp& app) {
    CProjectBuilder(app)
        .FoundationLayers(1)
        .UnitWeight(0, 20.0)
        .Poisson(0, 0.3)
        .Dry()
        .MergedX({0.0, 50.0, 100.0, 150.0, 200.0})
        .FlatTop(0, 100.0)
        .ReferenceZ(100.0)
        .EmbankmentLayers(0)
        .NoFootings();
}

inline std::unique_ptr<CVeldoApp> MakeFlatModel() {
    auto app = NewProject();
    SetFlatModel(*app);
    return app;
}

// One footing L x B (m) centred at (x, y) with load q (kPa).
inline void AddFooting(CVeldoApp& app, double l, double b, double x, double y, double q) {
    CProjectBuilder(app).Footing(l, b, x, y, q);
}

// One embankment layer of unit weight gamma with its ends on the ground (100 m) at x1 and x2
// and its upper boundary through the given points (ascending, distinct X), which are also the
// merged embankment grid; analysis type 1 (2D).
inline void SetEmbankment(CVeldoApp& app, double gamma, double x1, double x2,
                          std::initializer_list<std::pair<double, double>> points) {
    CProjectBuilder(app)
        .Geometry(kGeometry2D)
        .EmbankmentLayers(1)
        .EmbankmentUnitWeight(0, gamma)
        .EmbankmentLayer(0, {x1, 100.0}, {x2, 100.0}, points);
    int n = 0;
    for (const auto& [x, z] : points) {
        app.m_dEmbMergedX[n] = x;
        app.m_dEmbZAtMergedX[0][n] = z;
        ++n;
    }
    app.m_nEmbMergedX = n;
}

// The uniform strip of width 10 (crest 95-105 at 105, vertical sides), q = 100 kPa.
inline void SetUniformStrip(CVeldoApp& app) {
    SetEmbankment(app, 20.0, 95.0, 105.0, {{95.0, 105.0}, {105.0, 105.0}});
}

// The trapezoid: toes 85 and 115, crest 95-105 at 105 (5 m high), γ fill 20.
inline void SetTrapezoid(CVeldoApp& app) {
    SetEmbankment(app, 20.0, 85.0, 115.0, {{95.0, 105.0}, {105.0, 105.0}});
}

// The trapezoid as an approximate 3D embankment: crest length 20 m, end slopes at 45 degrees.
inline void SetApproximate3D(CVeldoApp& app) {
    SetTrapezoid(app);
    app.m_nGeometryType = 2;
    app.m_dEmbCrestLengthY = 20.0;
    app.m_dEmbEndSlopeAngle = 45.0;
}

// A second layer of γ 18 on the approximate 3D embankment, its ends on the ground at the toes and
// its top 1 m above the crest (106 m from 95 to 105); so its end slopes run 1 m further.
inline void AddCrestLayer(CVeldoApp& app) {
    CProjectBuilder(app).EmbankmentLayers(2).EmbankmentUnitWeight(1, 18.0).EmbankmentLayer(
        1, {85.0, 100.0}, {115.0, 100.0}, {{95.0, 106.0}, {105.0, 106.0}});
    app.m_dEmbZAtMergedX[1][0] = 106.0;
    app.m_dEmbZAtMergedX[1][1] = 106.0;
}
