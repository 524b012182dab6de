// A renderer test whose map also has the wall and object planes, which hold the level's icons
// in their first row.
#pragma once

#include <vector>

#include "render_fixture.h"

namespace zorv::test {

class IconPlanesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (auto* plane : {&wallplane, &objectplane}) plane->assign(MAPAREA, 0);
        mapplanes[PLANE_WALLS] = wallplane.data();
        mapplanes[PLANE_OBJECTS] = objectplane.data();
    }

    std::vector<word> wallplane, objectplane;
};

}  // namespace zorv::test
