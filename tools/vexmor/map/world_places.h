// Where each country of the table sits on the tool's world map: a shape, a
// dot, or a place in the list beside the map. The shapes are Natural Earth's
// at 1:110m, the dots the centroids of its 1:50m shapes for what 1:110m
// leaves out, both in the Equal Earth projection (world_shapes.inc, made by
// data/make_shapes.mjs).
#ifndef VEXMOR_TOOLS_MAP_WORLD_PLACES_H
#define VEXMOR_TOOLS_MAP_WORLD_PLACES_H

#include <string_view>

#include "country/country_table.h"

namespace vexmor::tool {

// The map's grid: x to the right, y downwards, in whole units.
struct MapGrid {
    int width = 0;
    int height = 0;
};
MapGrid WorldMapGrid();

enum class PlaceKind {
    Shape,   // its own outline
    Dot,     // too small for the map's scale: a dot where it lies
    Listed,  // not on the map: no region, none in the data, or a region drawn for an earlier row
};

struct MapPlace {
    PlaceKind kind = PlaceKind::Listed;
    std::string_view path;  // Shape: SVG path data on the grid
    int x = 0;              // Dot: the point on the grid
    int y = 0;
    CountryId sharesWith = 0;  // Listed: the earlier row that draws its region, or 0
};

// Where country `id` is drawn. A region that several rows share (Antigua and
// Barbuda are both AG) is drawn once, for the first of them in table order;
// the others are listed, naming it.
MapPlace PlaceOf(CountryId id);

}  // namespace vexmor::tool

#endif
