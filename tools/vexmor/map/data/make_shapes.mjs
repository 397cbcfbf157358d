#!/usr/bin/env node
// Turns Natural Earth's country shapes (the world-atlas package) into the path
// data that `vexmor map` compiles in: only the regions of country/countries.inc,
// projected with Equal Earth onto a grid of kGridWidth x kGridHeight whole
// units, each ring as relative SVG path steps. A region whose 1:110m shape
// vanishes at that scale, or that 1:110m lacks, is a dot at the centroid of
// the largest part of its 1:50m shape.
//
//   node make_shapes.mjs [OUTPUT]   (default: ../world_shapes.inc)
//
// The same node_modules (package-lock.json) always give the same bytes.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import countries from 'i18n-iso-countries';
import { feature } from 'topojson-client';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const output = process.argv[2] ?? join(here, '..', 'world_shapes.inc');

// Equal Earth (Šavrič, Patterson and Jenny, 2018): equal-area, so that a
// country's colour covers as much of the map as the country covers of Earth.
const A1 = 1.340264, A2 = -0.081106, A3 = 0.000893, A4 = 0.003796, M = Math.sqrt(3) / 2;
function equalEarth(lon, lat) {
  const lambda = (lon * Math.PI) / 180, phi = (lat * Math.PI) / 180;
  const theta = Math.asin(M * Math.sin(phi)), t2 = theta * theta, t6 = t2 * t2 * t2;
  const x = (lambda * Math.cos(theta)) / (M * (A1 + 3 * A2 * t2 + t6 * (7 * A3 + 9 * A4 * t2)));
  const y = theta * (A1 + A2 * t2 + t6 * (A3 + A4 * t2));
  return [x, y];
}
const [maxX] = equalEarth(180, 0);
const [, maxY] = equalEarth(0, 90);
const kGridWidth = 2000;
const scale = kGridWidth / (2 * maxX);
const kGridHeight = Math.ceil(2 * maxY * scale);
function toGrid([lon, lat]) {
  const [x, y] = equalEarth(lon, lat);
  return [Math.round(kGridWidth / 2 + x * scale), Math.round(kGridHeight / 2 - y * scale)];
}

// The regions the country table reads, each once, from its fifth column.
const table = readFileSync(join(here, '..', '..', '..', '..', 'country', 'countries.inc'), 'utf8');
const wanted = new Set([...table.matchAll(/^COUNTRY\(\d+, "[^"]*", "[^"]*", "[^"]*", "([A-Z]{2})"\)$/gm)].map(m => m[1]));

function polygonsOf(geometry) {
  if (!geometry) return [];
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  return [];
}

// The features of a world-atlas file, keyed by alpha-2; those without an ISO
// number (disputed areas) or outside the table are left out.
function byRegion(file) {
  const topology = require(`world-atlas/${file}`);
  const regions = new Map();
  for (const country of feature(topology, topology.objects.countries).features) {
    const region = country.id === undefined ? undefined : countries.numericToAlpha2(country.id);
    if (!region || !wanted.has(region)) continue;
    regions.set(region, [...(regions.get(region) ?? []), ...polygonsOf(country.geometry)]);
  }
  return regions;
}

// A ring that crosses the antimeridian (Russia's, Fiji's) made continuous,
// then cut at ±180° into the parts left and right of it.
function unwrap(ring) {
  const out = [ring[0]];
  for (let i = 1; i < ring.length; ++i) {
    let lon = ring[i][0];
    const previous = out[i - 1][0];
    while (lon - previous > 180) lon -= 360;
    while (lon - previous < -180) lon += 360;
    out.push([lon, ring[i][1]]);
  }
  return out;
}

// The part of a ring on the side of longitude `limit` that `inside` keeps
// (Sutherland and Hodgman's clipping against one meridian).
function clipAt(ring, limit, inside) {
  const out = [];
  for (let i = 0; i < ring.length; ++i) {
    const a = ring[i], b = ring[(i + 1) % ring.length];
    if (inside(a[0])) out.push(a);
    if (inside(a[0]) !== inside(b[0])) {
      const t = (limit - a[0]) / (b[0] - a[0]);
      out.push([limit, a[1] + t * (b[1] - a[1])]);
    }
  }
  return out;
}

function splitAtAntimeridian(ring) {
  const continuous = unwrap(ring);
  const lons = continuous.map(p => p[0]);
  if (Math.min(...lons) >= -180 && Math.max(...lons) <= 180) return [ring];
  const parts = [];
  for (const shift of [-360, 0, 360]) {
    const shifted = continuous.map(p => [p[0] + shift, p[1]]);
    const part = clipAt(clipAt(shifted, 180, lon => lon <= 180), -180, lon => lon >= -180);
    if (part.length >= 3) parts.push(part);
  }
  return parts;
}

// A ring on the grid without repeated points; null when fewer than three are left.
function gridRing(ring) {
  const points = [];
  for (const point of ring) {
    const p = toGrid(point);
    const last = points[points.length - 1];
    if (!last || last[0] !== p[0] || last[1] !== p[1]) points.push(p);
  }
  while (points.length > 1 && points[0][0] === points[points.length - 1][0] && points[0][1] === points[points.length - 1][1]) points.pop();
  return points.length >= 3 ? points : null;
}

function ringPath(points) {
  let path = `M${points[0][0]} ${points[0][1]}l`;
  for (let i = 1; i < points.length; ++i) {
    const dx = points[i][0] - points[i - 1][0], dy = points[i][1] - points[i - 1][1];
    path += `${i > 1 && dx >= 0 ? ' ' : ''}${dx}${dy >= 0 ? ' ' : ''}${dy}`;
  }
  return path + 'z';
}

// The area-weighted centroid of the projected outer ring with the largest area.
function dotOf(polygons) {
  let best = null;
  for (const polygon of polygons) {
    const ring = polygon[0].map(point => {
      const [x, y] = equalEarth(point[0], point[1]);
      return [kGridWidth / 2 + x * scale, kGridHeight / 2 - y * scale];
    });
    let area = 0, cx = 0, cy = 0;
    for (let i = 0; i < ring.length - 1; ++i) {
      const cross = ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
      area += cross;
      cx += (ring[i][0] + ring[i + 1][0]) * cross;
      cy += (ring[i][1] + ring[i + 1][1]) * cross;
    }
    if (area === 0) continue;
    if (!best || Math.abs(area) > best.area) best = { area: Math.abs(area), x: cx / (3 * area), y: cy / (3 * area) };
  }
  return best && [Math.round(best.x), Math.round(best.y)];
}

// Parts that Natural Earth keeps inside a sovereign's shape but that the
// table answers as countries of their own: [part, sovereign, lon range, lat
// range], each polygon whose mean point falls in the box moved to the part.
// Without this French Guiana took France's colour and its own row was unmapped.
const kOverseasParts = [
  ['GF', 'FR', [-55, -51], [1.5, 6.5]],
  ['GP', 'FR', [-62, -60.9], [15.7, 16.6]],
  ['MQ', 'FR', [-61.4, -60.7], [14.3, 15]],
  ['RE', 'FR', [55, 56], [-21.5, -20.8]],
  ['YT', 'FR', [44.9, 45.4], [-13.1, -12.5]],
];

function meanPoint(polygon) {
  const ring = polygon[0];
  return [ring.reduce((sum, p) => sum + p[0], 0) / ring.length, ring.reduce((sum, p) => sum + p[1], 0) / ring.length];
}

function carveOverseasParts(regions) {
  for (const [part, sovereign, [west, east], [south, north]] of kOverseasParts) {
    if (!wanted.has(part) || !regions.has(sovereign)) continue;
    const inBox = polygon => {
      const [lon, lat] = meanPoint(polygon);
      return lon >= west && lon <= east && lat >= south && lat <= north;
    };
    const moved = regions.get(sovereign).filter(inBox);
    if (moved.length === 0) continue;
    regions.set(sovereign, regions.get(sovereign).filter(polygon => !inBox(polygon)));
    regions.set(part, [...(regions.get(part) ?? []), ...moved]);
  }
  return regions;
}

const coarse = carveOverseasParts(byRegion('countries-110m.json'));
const fine = carveOverseasParts(byRegion('countries-50m.json'));
const shapes = [];
const dots = [];
for (const region of [...wanted].sort()) {
  const rings = [];
  for (const polygon of coarse.get(region) ?? []) {
    for (const ring of polygon.flatMap(splitAtAntimeridian)) {
      const points = gridRing(ring);
      if (points) rings.push(ringPath(points));
    }
  }
  if (rings.length > 0) {
    shapes.push(`MAP_SHAPE("${region}", "${rings.join('')}")`);
    continue;
  }
  const dot = dotOf(fine.get(region) ?? []);
  if (dot) dots.push(`MAP_DOT("${region}", ${dot[0]}, ${dot[1]})`);
}

const versions = ['world-atlas', 'topojson-client', 'i18n-iso-countries']
  .map(name => `${name} ${require(`${name}/package.json`).version}`)
  .join(', ');
writeFileSync(
  output,
  [
    '// Generated by tools/vexmor/map/data/make_shapes.mjs; do not edit. Country shapes',
    `// from Natural Earth (public domain) through ${versions}.`,
    '// Equal Earth projection on a grid of MAP_GRID(width, height) whole units,',
    '// y downwards; a shape is SVG path data, a dot a point of the grid.',
    `MAP_GRID(${kGridWidth}, ${kGridHeight})`,
    ...shapes,
    ...dots,
    '',
  ].join('\n'),
);
