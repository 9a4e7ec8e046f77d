#include "tools/assetgen/measure/template_match.h"
#include "tools/assetgen/maths.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace assetgen {
namespace {

constexpr double kCoarseCells = 12;  // the template's side, in cells, in the search of every place
constexpr double kFineCells = 32;    // and in the second look at the best of them
constexpr double kFlatSpread = 2;    // ΔE: a window with less spread of colour than this shows no pattern
constexpr double kEdgeHalf = 5;      // ΔE per cell: the colour gradient that counts as half an edge
constexpr double kFlatEdges = 0.05;  // nor one whose edges vary less than this (edges count 0 to 1)
constexpr double kLeastCoarseScore = 0.2;
constexpr double kCovered = 0.6;  // the share of a cell a half must cover for the cell to be in it
// An edge is taken only where the template covers all of the cell and its neighbours (to rounding), so that it is
// the edge the scene shows there.
constexpr double kWhole = 0.95;
// The coarse scores are rough: this many more of the best places than asked for get the fine look.
constexpr size_t kExtraCandidates = 3;
constexpr int kTriesPerPlace = 3;
constexpr size_t kPeaksPerTurn = 8;       // the best places of each coarse size and turn kept for a closer look
constexpr size_t kCoarseCandidates = 32;  // of all those, how many have their pose improved on the coarse grid

// Colour channels on a grid of cells (L* moved to be centred on 0, so that sums stay small in floats), the
// squared length of each cell's colour, and the strength of the colour edge at each cell (0 to 1) with its square.
struct Grid {
  int width = 0, height = 0;
  std::vector<float> L, a, b, squared, edge, edgeSquared;

  Grid(int w, int h)
      : width(w),
        height(h),
        L(static_cast<size_t>(w) * static_cast<size_t>(h)),
        a(L.size()),
        b(L.size()),
        squared(L.size()),
        edge(L.size()),
        edgeSquared(L.size()) {}
  // Running sums along each row of the colour channels, their squares, the edges and their squares, width + 1 to
  // a row: the sums over any run of cells in a row take two look-ups.
  std::vector<float> rowL, rowA, rowB, rowSquared, rowEdge, rowEdgeSquared;

  size_t at(int x, int y) const { return static_cast<size_t>(y * width + x); }
  size_t rowAt(int x, int y) const { return static_cast<size_t>(y * (width + 1) + x); }
  void sumRows() {
    const std::vector<float>* from[] = {&L, &a, &b, &squared, &edge, &edgeSquared};
    std::vector<float>* to[] = {&rowL, &rowA, &rowB, &rowSquared, &rowEdge, &rowEdgeSquared};
    for (int c = 0; c < 6; ++c) {
      to[c]->assign(static_cast<size_t>((width + 1) * height), 0.f);
      for (int y = 0; y < height; ++y) {
        double sum = 0;
        for (int x = 0; x < width; ++x) {
          sum += (*from[c])[at(x, y)];
          (*to[c])[rowAt(x + 1, y)] = static_cast<float>(sum);
        }
      }
    }
  }
  void setColour(size_t i, Lab c) {
    L[i] = static_cast<float>(c.L - 50), a[i] = static_cast<float>(c.a), b[i] = static_cast<float>(c.b);
    squared[i] = L[i] * L[i] + a[i] * a[i] + b[i] * b[i];
  }
  // Sobel over the three channels together, where `known` says all eight neighbours are. The strength saturates,
  // so that an outline reads as an outline whether it is drawn against a light or a dark ground.
  template <typename Known>
  void findEdges(Known known) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = at(x, y);
        edge[i] = edgeSquared[i] = 0;
        if (x == 0 || y == 0 || x + 1 == width || y + 1 == height || !known(x, y)) continue;
        double g2 = 0;
        for (const std::vector<float>* p : {&L, &a, &b}) {
          auto v = [&](int dx, int dy) { return static_cast<double>((*p)[at(x + dx, y + dy)]); };
          const double gx = (v(1, -1) + 2 * v(1, 0) + v(1, 1) - v(-1, -1) - 2 * v(-1, 0) - v(-1, 1)) / 8;
          const double gy = (v(-1, 1) + 2 * v(0, 1) + v(1, 1) - v(-1, -1) - 2 * v(0, -1) - v(1, -1)) / 8;
          g2 += gx * gx + gy * gy;
        }
        const double g = std::sqrt(g2);
        edge[i] = static_cast<float>(g / (g + kEdgeHalf));
        edgeSquared[i] = edge[i] * edge[i];
      }
    }
  }
};

// The scene with `factor` scene pixels to a cell, each cell the mean of the pixels whose top-left corner lies in
// it: pixel p is in cell floor(p / factor), as the templates' pixels are (the last row and column also take what
// is left over).
Grid resample(const LabSums& scene, double factor) {
  Grid g(std::max(3, static_cast<int>(scene.width() / factor)), std::max(3, static_cast<int>(scene.height() / factor)));
  auto edge = [&](int i, int cells, int limit) {
    return i >= cells ? limit : std::min(limit, static_cast<int>(std::ceil(i * factor - 1e-9)));
  };
  for (int y = 0; y < g.height; ++y) {
    const int y0 = edge(y, g.height, scene.height()), y1 = std::max(y0 + 1, edge(y + 1, g.height, scene.height()));
    for (int x = 0; x < g.width; ++x) {
      const int x0 = edge(x, g.width, scene.width()), x1 = std::max(x0 + 1, edge(x + 1, g.width, scene.width()));
      g.setColour(g.at(x, y), scene.over(x0, y0, x1, y1).mean());
    }
  }
  g.findEdges([](int, int) { return true; });
  g.sumRows();
  return g;
}

// A template's pixels, once, from its centre: each with its colour, and how much of it is context and how much
// thing. For the coarse look, blocks of pixels stand in for the pixels, which makes its templates quicker to turn.
struct Prepared {
  struct Pixel {
    double x, y;
    Lab colour;
    double context, thing, outside;  // the shares of the pixel's area in the context, the thing and neither
  };
  std::vector<Pixel> pixels;
  double reach = 0;  // the farthest pixel corner from the centre, template pixels
  double pixelSize = 1;
  int block = 1;  // template pixels to a side of each of `pixels`
};

Prepared prepare(const MatchTemplate& t, int block, double factor) {
  Prepared p;
  p.pixelSize = t.pixelSize;
  p.block = block;
  // Pixels beyond the context matter only in the cells next to it.
  PixelMask near = t.context;
  for (size_t i = 0; i < near.on.size(); ++i) near.on[i] |= t.mask.on[i];
  near = dilated(near, static_cast<int>(std::ceil(2 * factor / t.pixelSize)));
  for (int by = 0; by < t.context.height; by += block) {
    for (int bx = 0; bx < t.context.width; bx += block) {
      LabMean context;
      long thing = 0;
      bool wanted = false;
      for (int y = by; y < std::min(by + block, t.context.height); ++y) {
        for (int x = bx; x < std::min(bx + block, t.context.width); ++x) {
          wanted = wanted || near.at(x, y);
          const bool own = t.mask.at(x, y);
          if (own || t.context.at(x, y)) context.add(t.colours.at(x, y));
          thing += own;
        }
      }
      // Blocks next to the context are kept too: they tell which cells the template covers only in part.
      if (!wanted) continue;
      const double dx = bx + block / 2.0 - t.centreX, dy = by + block / 2.0 - t.centreY;
      const double area = static_cast<double>(block * block);
      const double inside = static_cast<double>((std::min(by + block, t.context.height) - by) *
                                                (std::min(bx + block, t.context.width) - bx)) /
                            area;
      p.pixels.push_back({dx, dy, context.mean(), context.count / area, thing / area, inside - context.count / area});
      p.reach = std::max(p.reach, std::hypot(std::abs(dx) + block / 2.0, std::abs(dy) + block / 2.0));
    }
  }
  return p;
}

// A template on the grid, turned and scaled: cells with their offsets from its centre cell and their values
// less the template's mean, for the colour half and the edge half.
struct ColourCell {
  int dx, dy;
  float L, a, b;
};
struct EdgeCell {
  int dx, dy;
  float edge;
};
// Cells side by side in a row of the template, [dx0, dx1].
struct Run {
  int dy, dx0, dx1;
};
struct Cells {
  std::vector<ColourCell> colour;
  std::vector<EdgeCell> edges;
  std::vector<Run> colourRuns, edgeRuns;
  double colourNorm = 0, edgeNorm = 0;  // the length of each half's values together
  int minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
  bool empty() const { return colour.empty() || colourNorm <= 0; }
};

// Each template pixel, turned and scaled, adds its area and colour to the cell it lands in (split into smaller
// pieces where it is larger than a cell). The template's centre lies `phase` cells right of and below the middle
// of its centre cell. A cell is in a half when that half covers most of it.
Cells cellsOf(const Prepared& t, double factor, double scale, double degrees, double phaseX, double phaseY,
              bool withEdges) {
  const double s = scale * t.pixelSize;  // scene pixels per template pixel
  // A template pixel larger than a cell is split, so that no cell it covers is left without; one that fits in a
  // cell stays whole and lands where the scene puts the pixel under it.
  const int pieces = std::max(1, static_cast<int>(std::ceil(s * t.block / factor - 1e-9)));
  const double piece = s * t.block / pieces, area = piece * piece;
  const int r = static_cast<int>(std::ceil(t.reach * s / factor)) + 2, side = 2 * r + 1;
  const double c = std::cos(degrees * kPi / 180), sn = std::sin(degrees * kPi / 180);
  const size_t size = static_cast<size_t>(side) * static_cast<size_t>(side);
  std::vector<double> contextArea(size), thingArea(size), outsideArea(size);
  std::vector<LabMean> contextSum(size);
  // Cells are found by truncating from a point well left of the template, which floors without calling floor.
  const double shift = r + 0.5, offX = phaseX + shift - 0.5 / factor, offY = phaseY + shift - 0.5 / factor;
  const double along = s / factor;
  for (const Prepared::Pixel& p : t.pixels) {
    const double inContext = area * p.context, inThing = area * p.thing;
    for (int j = 0; j < pieces; ++j) {
      for (int i = 0; i < pieces; ++i) {
        const double ox = (p.x + ((i + 0.5) / pieces - 0.5) * t.block) * along;
        const double oy = (p.y + ((j + 0.5) / pieces - 0.5) * t.block) * along;
        // The scene's cells take each pixel by its top-left corner, half a pixel before its centre.
        const double cx = ox * c - oy * sn + offX, cy = ox * sn + oy * c + offY;
        if (cx < 0 || cy < 0) continue;
        const int u = static_cast<int>(cx), v = static_cast<int>(cy);
        if (u >= side || v >= side) continue;
        const size_t k = static_cast<size_t>(v * side + u);
        contextArea[k] += inContext;
        outsideArea[k] += area * p.outside;
        contextSum[k].add({p.colour.L * inContext, p.colour.a * inContext, p.colour.b * inContext});
        thingArea[k] += inThing;
      }
    }
  }
  // What share of each cell's pixels the template has in its context and in the thing (cells whose pixels fall
  // beyond the template's picture are not its at all).
  auto covered = [&](const std::vector<double>& part, size_t k) {
    const double all = contextArea[k] + outsideArea[k];
    return all > 0 ? part[k] / all : 0.0;
  };
  Grid grid(side, side);
  for (size_t k = 0; k < size; ++k) {
    const LabMean& m = contextSum[k];
    if (contextArea[k] > 0) grid.setColour(k, {m.L / contextArea[k], m.a / contextArea[k], m.b / contextArea[k]});
  }
  if (withEdges)
    grid.findEdges([&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (covered(contextArea, grid.at(x + dx, y + dy)) < kWhole) return false;
        }
      }
      return true;
    });

  Cells out;
  LabMean colourMean;
  double edgeSum = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const size_t k = grid.at(x, y);
      const int dx = x - r, dy = y - r;
      bool used = false;
      if (covered(thingArea, k) >= kCovered) {
        // The cell's colour is all it shows, as the scene's cells are: near the outline, the thing and what is
        // just beyond it.
        const LabMean& m = contextSum[k];
        const Lab colour{m.L / contextArea[k], m.a / contextArea[k], m.b / contextArea[k]};
        out.colour.push_back(
            {dx, dy, static_cast<float>(colour.L), static_cast<float>(colour.a), static_cast<float>(colour.b)});
        colourMean.add(colour);
        used = true;
      }
      if (withEdges && covered(contextArea, k) >= kWhole && grid.edge[k] > 0) {
        out.edges.push_back({dx, dy, grid.edge[k]});
        edgeSum += grid.edge[k];
        used = true;
      }
      if (used) {
        out.minDx = std::min(out.minDx, dx), out.maxDx = std::max(out.maxDx, dx);
        out.minDy = std::min(out.minDy, dy), out.maxDy = std::max(out.maxDy, dy);
      }
    }
  }
  const Lab mean = colourMean.mean();
  double norm2 = 0;
  for (ColourCell& k : out.colour) {
    k.L -= static_cast<float>(mean.L), k.a -= static_cast<float>(mean.a), k.b -= static_cast<float>(mean.b);
    norm2 += static_cast<double>(k.L) * k.L + static_cast<double>(k.a) * k.a + static_cast<double>(k.b) * k.b;
  }
  out.colourNorm = std::sqrt(norm2);
  // The cells were found row after row, left to right.
  auto runsOf = [](const auto& cells) {
    std::vector<Run> runs;
    for (const auto& k : cells) {
      if (!runs.empty() && runs.back().dy == k.dy && runs.back().dx1 + 1 == k.dx) {
        runs.back().dx1 = k.dx;
      } else {
        runs.push_back({k.dy, k.dx, k.dx});
      }
    }
    return runs;
  };
  out.colourRuns = runsOf(out.colour);
  const double edgeMean = out.edges.empty() ? 0 : edgeSum / static_cast<double>(out.edges.size());
  norm2 = 0;
  for (EdgeCell& e : out.edges) {
    e.edge -= static_cast<float>(edgeMean);
    norm2 += static_cast<double>(e.edge) * e.edge;
  }
  out.edgeNorm = std::sqrt(norm2);
  out.edgeRuns = runsOf(out.edges);
  return out;
}

// Running sums at one position.
struct Sums {
  double colour = 0, L = 0, a = 0, b = 0, squared = 0;
  double edge = 0, edgeSum = 0, edgeSquared = 0;
};

double correlation(double num, double spread, double norm, double least) {
  if (norm <= 0 || spread < least) return 0;
  return num / (norm * std::sqrt(spread));
}

double scoreFrom(const Sums& s, const Cells& t, bool useEdges) {
  const double n = static_cast<double>(t.colour.size());
  const double colour = correlation(s.colour, s.squared - (s.L * s.L + s.a * s.a + s.b * s.b) / n, t.colourNorm,
                                    n * kFlatSpread * kFlatSpread);
  if (!useEdges || t.edgeNorm <= 0) return colour;
  const double m = static_cast<double>(t.edges.size());
  const double edges =
      correlation(s.edge, s.edgeSquared - s.edgeSum * s.edgeSum / m, t.edgeNorm, m * kFlatEdges * kFlatEdges);
  return (colour + edges) / 2;
}

// The positions (cells) a template's centre can take with all of it on the grid, within the options' box.
struct Range {
  int x0, x1, y0, y1;  // [x0, x1) x [y0, y1)
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool has(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

Range rangeOf(const Grid& g, double factor, const Cells& t, const SearchOptions& o) {
  Range r{-t.minDx, g.width - t.maxDx, -t.minDy, g.height - t.maxDy};
  if (o.right > o.left && o.bottom > o.top) {
    r.x0 = std::max(r.x0, static_cast<int>(std::ceil(o.left / factor - 0.5)));
    r.x1 = std::min(r.x1, static_cast<int>(std::floor(o.right / factor - 0.5)) + 1);
    r.y0 = std::max(r.y0, static_cast<int>(std::ceil(o.top / factor - 0.5)));
    r.y1 = std::min(r.y1, static_cast<int>(std::floor(o.bottom / factor - 0.5)) + 1);
  }
  return r;
}

// One cell's products with the template added to a whole row of positions at once, and one run's sums, which
// the compiler turns into vector arithmetic.
void addColourCell(float* __restrict num, const float* __restrict L, const float* __restrict A,
                   const float* __restrict B, const ColourCell& cell, int count) {
  const float tL = cell.L, tA = cell.a, tB = cell.b;
  for (int x = 0; x < count; ++x) num[x] += tL * L[x] + tA * A[x] + tB * B[x];
}

void addEdgeCell(float* __restrict num, const float* __restrict E, float t, int count) {
  for (int x = 0; x < count; ++x) num[x] += t * E[x];
}

// sum[x] += the row's cells from x + dx0 to x + dx1, from running sums that start at dx0 and at dx1 + 1.
void addRun(float* __restrict sum, const float* __restrict from, const float* __restrict to, int count) {
  for (int x = 0; x < count; ++x) sum[x] += to[x] - from[x];
}

// scoreFrom for a whole row of positions, in floats, so that it too runs as vector arithmetic.
void scoreRow(const std::vector<std::vector<float>>& rows, const Cells& t, bool useEdges, float* __restrict out,
              int count) {
  const float n = static_cast<float>(t.colour.size()), m = static_cast<float>(t.edges.size());
  const float colourNorm = static_cast<float>(t.colourNorm), edgeNorm = static_cast<float>(t.edgeNorm);
  const float leastColour = n * static_cast<float>(kFlatSpread * kFlatSpread);
  const float leastEdges = m * static_cast<float>(kFlatEdges * kFlatEdges);
  const bool edges = useEdges && t.edgeNorm > 0;
  const float* __restrict num = rows[0].data();
  const float* __restrict l = rows[1].data();
  const float* __restrict a = rows[2].data();
  const float* __restrict b = rows[3].data();
  const float* __restrict q = rows[4].data();
  const float* __restrict en = rows[5].data();
  const float* __restrict es = rows[6].data();
  const float* __restrict eq = rows[7].data();
  for (int x = 0; x < count; ++x) {
    const float spread = q[x] - (l[x] * l[x] + a[x] * a[x] + b[x] * b[x]) / n;
    const float colour = spread < leastColour ? 0.f : num[x] / (colourNorm * std::sqrt(std::max(spread, 1e-6f)));
    const float edgeSpread = eq[x] - es[x] * es[x] / std::max(m, 1.f);
    const float edge = edgeSpread < leastEdges ? 0.f : en[x] / (edgeNorm * std::sqrt(std::max(edgeSpread, 1e-6f)));
    out[x] = edges ? (colour + edge) / 2 : colour;
  }
}

// The scores of every position of the range, row after row.
std::vector<float> scoreMap(const Grid& g, const Cells& t, const Range& r, bool useEdges) {
  const int w = r.x1 - r.x0, h = r.y1 - r.y0;
  std::vector<float> scores(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<std::vector<float>> rows(8, std::vector<float>(static_cast<size_t>(w)));
  for (int y = r.y0; y < r.y1; ++y) {
    for (std::vector<float>& row : rows) std::fill(row.begin(), row.end(), 0.f);
    for (const ColourCell& cell : t.colour) {
      const size_t i = g.at(r.x0 + cell.dx, y + cell.dy);
      addColourCell(rows[0].data(), &g.L[i], &g.a[i], &g.b[i], cell, w);
    }
    for (const Run& run : t.colourRuns) {
      const size_t from = g.rowAt(r.x0 + run.dx0, y + run.dy), to = g.rowAt(r.x0 + run.dx1 + 1, y + run.dy);
      addRun(rows[1].data(), &g.rowL[from], &g.rowL[to], w);
      addRun(rows[2].data(), &g.rowA[from], &g.rowA[to], w);
      addRun(rows[3].data(), &g.rowB[from], &g.rowB[to], w);
      addRun(rows[4].data(), &g.rowSquared[from], &g.rowSquared[to], w);
    }
    if (useEdges) {
      for (const EdgeCell& cell : t.edges) {
        addEdgeCell(rows[5].data(), &g.edge[g.at(r.x0 + cell.dx, y + cell.dy)], cell.edge, w);
      }
      for (const Run& run : t.edgeRuns) {
        const size_t from = g.rowAt(r.x0 + run.dx0, y + run.dy), to = g.rowAt(r.x0 + run.dx1 + 1, y + run.dy);
        addRun(rows[6].data(), &g.rowEdge[from], &g.rowEdge[to], w);
        addRun(rows[7].data(), &g.rowEdgeSquared[from], &g.rowEdgeSquared[to], w);
      }
    }
    scoreRow(rows, t, useEdges, &scores[static_cast<size_t>((y - r.y0) * w)], w);
  }
  return scores;
}

double scoreAt(const Grid& g, const Cells& t, int x, int y, bool useEdges) {
  Sums s;
  for (const ColourCell& cell : t.colour) {
    const size_t i = g.at(x + cell.dx, y + cell.dy);
    s.colour += cell.L * g.L[i] + cell.a * g.a[i] + cell.b * g.b[i];
    s.L += g.L[i], s.a += g.a[i], s.b += g.b[i], s.squared += g.squared[i];
  }
  for (size_t c = 0; useEdges && c < t.edges.size(); ++c) {
    const EdgeCell& cell = t.edges[c];
    const size_t i = g.at(x + cell.dx, y + cell.dy);
    s.edge += cell.edge * g.edge[i], s.edgeSum += g.edge[i], s.edgeSquared += g.edgeSquared[i];
  }
  return scoreFrom(s, t, useEdges);
}

// The best of `matches`, with at most `perPlace` of them within `apart` scene pixels of one another.
std::vector<Match> keepApart(std::vector<Match> matches, double apart, size_t count, int perPlace = 1) {
  std::stable_sort(matches.begin(), matches.end(), [](const Match& x, const Match& y) { return x.score > y.score; });
  std::vector<Match> kept;
  for (const Match& m : matches) {
    if (kept.size() == count) break;
    const auto near = std::count_if(kept.begin(), kept.end(),
                                    [&](const Match& k) { return std::hypot(k.x - m.x, k.y - m.y) < apart; });
    if (near < perPlace) kept.push_back(m);
  }
  return kept;
}

// The score of the template's centre at scene point (x, y), with any size and turn, on the fine grid.
double scoreOfPose(const Grid& grid, double fine, const Prepared& t, const Match& pose, const SearchOptions& options) {
  const int x = static_cast<int>(std::floor(pose.x / fine)), y = static_cast<int>(std::floor(pose.y / fine));
  const Cells cells =
      cellsOf(t, fine, pose.scale, pose.degrees, pose.x / fine - x - 0.5, pose.y / fine - y - 0.5, options.edges);
  if (cells.empty() || !rangeOf(grid, fine, cells, options).has(x, y)) return -2;
  return scoreAt(grid, cells, x, y, options.edges);
}

// A pose near a candidate's, on a lattice: its centre in quarter cells of the grid, and its size and turn in
// steps from the candidate's.
struct Pose {
  int x4, y4, size, turn;
  auto key() const { return std::tuple{x4, y4, size, turn}; }
};

// How a candidate's pose is improved on one grid: the size of a step of size (a factor) and of turn (degrees), how
// many steps it may stray each way, and each pass's move in quarter cells and in steps of size and turn.
struct Climb {
  double sizeStep, turnStep;
  int farthestSize, farthestTurn;
  std::vector<std::pair<int, int>> passes;
};

// On the coarse grid a candidate moves by whole cells, 10% and 7.5 degrees, then 5% and 3.75 degrees: as far as
// the gap to the next coarse size and half that to the next turn. On the fine grid, after the local look below,
// by half a cell, 5% and 7.5 degrees, then by half a cell, 2.5% and 3.75 degrees.
const Climb kCoarseClimb{1.05, 3.75, 6, 2, {{4, 2}, {4, 1}}};
const Climb kFineClimb{1.025, 3.75, 4, 4, {{2, 2}, {2, 1}}};

// From a candidate, moves in place, size and turn as long as one improves the score.
Match climb(const Grid& grid, double factor, const Prepared& t, const Match& start, const Climb& how,
            const SearchOptions& options, const std::function<bool(const Match&)>& allowed) {
  // Moving by whole cells keeps the template's cells as they were: only size, turn and the part of a cell past
  // the whole ones make new ones.
  std::map<std::tuple<int, int, int, int>, Cells> templates;
  std::map<std::tuple<int, int, int, int>, Match> scored;
  auto matchAt = [&](const Pose& p) {
    auto found = scored.find(p.key());
    if (found != scored.end()) return found->second;
    Match m{-2, (p.x4 / 4.0 + 0.5) * factor, (p.y4 / 4.0 + 0.5) * factor, start.scale * std::pow(how.sizeStep, p.size),
            start.degrees + how.turnStep * p.turn};
    if (std::abs(p.size) <= how.farthestSize && std::abs(p.turn) <= how.farthestTurn && allowed(m)) {
      const int x = p.x4 >> 2, y = p.y4 >> 2;  // the cell, floored, and the quarters past it
      const auto shape = std::tuple{p.size, p.turn, p.x4 & 3, p.y4 & 3};
      auto cells = templates.find(shape);
      if (cells == templates.end()) {
        cells = templates
                    .emplace(shape,
                             cellsOf(t, factor, m.scale, m.degrees, (p.x4 & 3) / 4.0, (p.y4 & 3) / 4.0, options.edges))
                    .first;
      }
      if (!cells->second.empty() && rangeOf(grid, factor, cells->second, options).has(x, y)) {
        m.score = scoreAt(grid, cells->second, x, y, options.edges);
      }
    }
    scored.emplace(p.key(), m);
    return m;
  };
  Pose best{static_cast<int>(std::lround(4 * (start.x / factor - 0.5))),
            static_cast<int>(std::lround(4 * (start.y / factor - 0.5))), 0, 0};
  Match bestMatch = matchAt(best);
  for (const auto& [move, step] : how.passes) {
    for (int tries = 0; tries < 16; ++tries) {
      // Every step of place (the diagonals too: a thin thing's ridge of good places often runs slantwise), and of
      // size and turn.
      std::vector<Pose> around;
      for (int dy = -move; dy <= move; dy += move) {
        for (int dx = -move; dx <= move; dx += move) {
          if (dx || dy) around.push_back({best.x4 + dx, best.y4 + dy, best.size, best.turn});
        }
      }
      around.push_back({best.x4, best.y4, best.size + step, best.turn});
      around.push_back({best.x4, best.y4, best.size - step, best.turn});
      around.push_back({best.x4, best.y4, best.size, best.turn + step});
      around.push_back({best.x4, best.y4, best.size, best.turn - step});
      Pose next = best;
      Match better = bestMatch;
      for (const Pose& p : around) {
        const Match m = matchAt(p);
        if (m.score > better.score) better = m, next = p;
      }
      if (better.score <= bestMatch.score) break;
      best = next, bestMatch = better;
    }
  }
  return bestMatch;
}

// A thin thing's fine score rises only along a narrow ridge of place, size and turn together, which steps of one
// at a time do not follow. So each candidate is first looked at on the fine grid over a few cells around it, at
// a few sizes around its own (more of them larger: the coarse look by colour alone favours a size too small)
// and turns either side, and climbs from the best of those.
Match lookAround(const Grid& grid, double fine, const Prepared& t, const Match& c, const SearchOptions& options,
                 const std::function<bool(const Match&)>& allowed) {
  constexpr int kReach = 3;  // cells each way
  Match best{-2, c.x, c.y, c.scale, c.degrees};
  for (const double size : {1.0, 1.08, 1.17}) {
    for (const double turn : {-3.75, 0.0, 3.75}) {
      const Cells cells = cellsOf(t, fine, c.scale * size, c.degrees + turn, 0, 0, options.edges);
      if (cells.empty()) continue;
      Range r = rangeOf(grid, fine, cells, options);
      const int cx = static_cast<int>(c.x / fine), cy = static_cast<int>(c.y / fine);
      r.x0 = std::max(r.x0, cx - kReach), r.x1 = std::min(r.x1, cx + kReach + 1);
      r.y0 = std::max(r.y0, cy - kReach), r.y1 = std::min(r.y1, cy + kReach + 1);
      if (r.empty()) continue;
      const std::vector<float> scores = scoreMap(grid, cells, r, options.edges);
      const int w = r.x1 - r.x0;
      for (size_t i = 0; i < scores.size(); ++i) {
        const Match m{scores[i], (r.x0 + static_cast<int>(i) % w + 0.5) * fine,
                      (r.y0 + static_cast<int>(i) / w + 0.5) * fine, c.scale * size, c.degrees + turn};
        if (m.score > best.score && allowed(m)) best = m;
      }
    }
  }
  return best;
}

}  // namespace

std::vector<double> everyTurn(double step) {
  std::vector<double> turns;
  for (double t = 0; t < 360 - 1e-9; t += step) turns.push_back(t);
  return turns;
}

struct SceneSearch::Planes {
  double factor;
  Grid grid;
};

SceneSearch::SceneSearch(const LabSums& scene, double side) : side_(side) {
  const double fine = std::max(1.0, side / kFineCells);
  // A picture only a few templates across (a thumbnail card) has too few places for a coarse look to tell apart:
  // all of them get the fine one.
  const bool small = scene.width() < 4 * side || scene.height() < 4 * side;
  const double coarse = small ? fine : std::max(1.0, side / kCoarseCells);
  coarse_ = std::make_unique<Planes>(Planes{coarse, resample(scene, coarse)});
  fine_ = std::make_unique<Planes>(Planes{fine, resample(scene, fine)});
}

SceneSearch::~SceneSearch() = default;

double SceneSearch::likenessAt(const MatchTemplate& t, const Match& pose, bool edges) const {
  SearchOptions options;
  options.edges = edges;
  return scoreOfPose(fine_->grid, fine_->factor, prepare(t, 1, fine_->factor), pose, options);
}

std::vector<Match> SceneSearch::search(const MatchTemplate& t, const SearchOptions& options) const {
  auto allowed = [&](const Match& m) { return !options.allowed || options.allowed(m); };
  const double coarse = coarse_->factor, fine = fine_->factor;
  const Prepared blocks = prepare(t, std::max(1, static_cast<int>(coarse / (3 * t.pixelSize))), coarse);
  // The coarse look goes by colour alone (unless it is the fine one): at its resolution a thin outline moves off
  // its cells with the least error of size or turn, and the thing would be lost before the fine look could find
  // its pose.
  SearchOptions coarseOptions = options;
  coarseOptions.edges = options.edges && coarse == fine;
  std::vector<Match> peaks;
  for (double scale : options.scales) {
    for (double degrees : options.turns) {
      const Cells cells = cellsOf(blocks, coarse, scale, degrees, 0, 0, coarseOptions.edges);
      if (cells.empty()) continue;
      const Range r = rangeOf(coarse_->grid, coarse, cells, options);
      if (r.empty()) continue;
      const std::vector<float> scores = scoreMap(coarse_->grid, cells, r, coarseOptions.edges);
      const int w = r.x1 - r.x0, h = r.y1 - r.y0;
      auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? -2.f : scores[static_cast<size_t>(y * w + x)];
      };
      std::vector<Match> own;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const float s = at(x, y);
          if (s < kLeastCoarseScore) continue;
          bool peak = true;
          for (int dy = -1; dy <= 1 && peak; ++dy) {
            for (int dx = -1; dx <= 1 && peak; ++dx) peak = (dx == 0 && dy == 0) || at(x + dx, y + dy) <= s;
          }
          const Match m{s, (x + r.x0 + 0.5) * coarse, (y + r.y0 + 0.5) * coarse, scale, degrees};
          if (peak && allowed(m)) own.push_back(m);
        }
      }
      own = keepApart(std::move(own), 0, kPeaksPerTurn);
      peaks.insert(peaks.end(), own.begin(), own.end());
    }
  }
  // A place may come up at several sizes and turns, of which the coarse scores cannot yet tell the right one; and
  // a thing turned or sized between the ones tried scores low until its pose is found.
  std::vector<Match> candidates;
  for (const Match& peak : keepApart(std::move(peaks), side_ / 2, kCoarseCandidates, kTriesPerPlace)) {
    candidates.push_back(climb(coarse_->grid, coarse, blocks, peak, kCoarseClimb, coarseOptions, allowed));
  }
  const size_t count = static_cast<size_t>(std::max(1, options.count));
  const Prepared pixels = prepare(t, 1, fine);
  std::vector<Match> refined;
  for (const Match& c : keepApart(std::move(candidates), side_ / 2, count + kExtraCandidates, kTriesPerPlace)) {
    const Match start = lookAround(fine_->grid, fine, pixels, c, options, allowed);
    if (start.score <= -2) continue;
    const Match best = climb(fine_->grid, fine, pixels, start, kFineClimb, options, allowed);
    if (best.score > -2) refined.push_back(best);
  }
  return keepApart(std::move(refined), side_ / 2, count);
}

}  // namespace assetgen
