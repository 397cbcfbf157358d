#include "vexmor/map/world_places.h"

#include "vexmor/text/country_regions.h"

namespace vexmor::tool {
namespace {

struct ShapeRow {
    std::string_view region;
    std::string_view path;
};

struct DotRow {
    std::string_view region;
    int x;
    int y;
};

#define MAP_GRID(width, height) constexpr MapGrid kGrid{width, height};
#define MAP_SHAPE(region, path)
#define MAP_DOT(region, x, y)
#include "vexmor/map/world_shapes.inc"
#undef MAP_GRID
#undef MAP_SHAPE
#undef MAP_DOT

#define MAP_GRID(width, height)
#define MAP_SHAPE(region, path) {region, path},
#define MAP_DOT(region, x, y)
constexpr ShapeRow kShapes[] = {
#include "vexmor/map/world_shapes.inc"
};
#undef MAP_SHAPE
#undef MAP_DOT

#define MAP_SHAPE(region, path)
#define MAP_DOT(region, x, y) {region, x, y},
constexpr DotRow kDots[] = {
#include "vexmor/map/world_shapes.inc"
};
#undef MAP_GRID
#undef MAP_SHAPE
#undef MAP_DOT

// The first row of the table whose region is `region`.
CountryId FirstWithRegion(std::string_view region) {
    for (CountryId id = kFirstCountryId; id < kFirstCountryId + kCountryCount; ++id) {
        if (CountryRegion(id) == region) return id;
    }
    return 0;
}

}  // namespace

MapGrid WorldMapGrid() {
    return kGrid;
}

MapPlace PlaceOf(CountryId id) {
    MapPlace place;
    const std::string_view region = CountryRegion(id);
    if (region.empty()) return place;
    const CountryId first = FirstWithRegion(region);
    if (first != id) {
        place.sharesWith = first;
        return place;
    }
    for (const ShapeRow& shape : kShapes) {
        if (shape.region == region) {
            place.kind = PlaceKind::Shape;
            place.path = shape.path;
            return place;
        }
    }
    for (const DotRow& dot : kDots) {
        if (dot.region == region) {
            place.kind = PlaceKind::Dot;
            place.x = dot.x;
            place.y = dot.y;
            return place;
        }
    }
    return place;
}

}  // namespace vexmor::tool
