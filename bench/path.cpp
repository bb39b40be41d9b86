// The path library against plain baselines over the same data, in one run:
//   build    sampling a 100-anchor Bezier path into a vertex path (angle
//            error 0.3, normals, weighted times) vs only evaluating the
//            curve at the walk's sub-samples;
//   distance 100,000 point-at-distance queries vs a binary search over the
//            cumulative lengths and a lerp of the local points;
//   closest  100,000 closest-point queries vs a linear scan for the nearest
//            vertex over the same points, already in world space.
// Each subject's time is printed as a ratio to its baseline at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Ratios.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/path/BezierPath.h"
#include "game/path/CubicBezier.h"
#include "game/path/VertexPath.h"

namespace {

using engine::Vec3;
using vandoly::BezierPath;
using vandoly::VertexPath;

constexpr int kAnchors = 100;
constexpr int kQueries = 100000;

BezierPath wavyPath() {
  std::vector<Vec3> anchors;
  for (int i = 0; i < kAnchors; ++i) {
    const float f = static_cast<float>(i);
    // The anchors advance by 2 along x while y and z swing at different rates, so the curve bends
    // in space and does not stay in one plane.
    anchors.emplace_back(f * 2.0f, std::sin(f * 0.7f) * 3.0f, std::cos(f * 0.4f) * 2.0f);
  }
  return BezierPath(anchors);
}

// The holder's placement: a moved, turned and scaled transform.
struct Fixture {
  // The order of these members matters: the path is initialised through placedPath(), which reads
  // the curve and the holder, so both have to be declared before it. The holder is then also
  // destroyed after the path that was given its transform.
  BezierPath bezier = wavyPath();
  engine::SceneObject holder{"holder"};
  VertexPath path;
  std::vector<float> distances;
  std::vector<Vec3> worldPoints;

  Fixture() : path(placedPath()) {
    // The fixed seed gives the same queries on each run, so times from separate runs can be
    // compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0.0f, path.length());
    std::uniform_real_distribution<float> spread(-5.0f, 5.0f);
    for (int i = 0; i < kQueries; ++i) distances.push_back(along(random));
    for (int i = 0; i < kQueries; ++i) {
      // Starts from a point on the path and moves it by up to 5 along each axis, so the queries
      // lie around the curve and not on it.
      const Vec3 onPath = path.GetPointAtDistance(along(random));
      worldPoints.push_back(onPath + Vec3(spread(random), spread(random), spread(random)));
    }
  }

  VertexPath placedPath() {
    holder.transform().setPosition(Vec3(3, -1, 7));
    holder.transform().setRotation(engine::math::fromEuler(0, 30, 0));
    holder.transform().setLocalScale(Vec3(1.5f));
    return VertexPath(bezier, &holder.transform(), 0.3f, 0.01f);
  }
};

// Built on the first call and shared by the benchmarks, each of which calls this before its timed
// loop, so the set-up is not measured.
Fixture& fixture() {
  static Fixture f;
  return f;
}

void Build(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    VertexPath built(f.bezier, nullptr, 0.3f, 0.01f);
    benchmark::DoNotOptimize(built.length());
  }
  // Counted on the fixture's path, which is sampled from the same curve with the same 0.3 and 0.01
  // as the ones timed here.
  state.counters["vertices"] = static_cast<double>(f.path.NumPoints());
}

void Build_Baseline(benchmark::State& state) {
  const Fixture& f = fixture();
  std::vector<Vec3> samples;
  for (auto _ : state) {
    samples.clear();
    for (int s = 0; s < f.bezier.NumSegments(); ++s) {
      const vandoly::CubicBezier::Segment segment = f.bezier.GetPointsInSegment(s);
      // Ten samples per unit of estimated length, rounded up: a length of 2.34 gives 24 divisions
      // and a step of 1/24. The lower limit of 1 keeps the step finite when the estimate is 0.
      const float divisions = std::max(std::ceil(vandoly::CubicBezier::estimateLength(segment) * 10.0f), 1.0f);
      for (float t = 1.0f / divisions; t <= 1.0f; t += 1.0f / divisions)
        samples.push_back(vandoly::CubicBezier::evaluatePoint(segment, t));
    }
    benchmark::DoNotOptimize(samples.data());
  }
}

void PointAtDistance(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    Vec3 sum(0.0f);
    // Summing the results and handing over the sum keeps the compiler from dropping the queries.
    for (float d : f.distances) sum += f.path.GetPointAtDistance(d, vandoly::EndOfPathInstruction::Stop);
    benchmark::DoNotOptimize(sum);
  }
}

void PointAtDistance_Baseline(benchmark::State& state) {
  const Fixture& f = fixture();
  const std::vector<float>& lengths = f.path.cumulativeLengthAtEachVertex();
  const std::vector<Vec3>& points = f.path.localPoints();
  for (auto _ : state) {
    Vec3 sum(0.0f);
    for (float d : f.distances) {
      // The search leaves out the last length, so next is at most the last index even when d
      // equals the full length. With lengths 0, 1, 3 and d = 2, next is 2, previous is 1 and the
      // fraction is (2 - 1) / (3 - 1) = 0.5.
      const size_t next =
          static_cast<size_t>(std::upper_bound(lengths.begin(), lengths.end() - 1, d) - lengths.begin());
      const size_t previous = next - 1;
      const float fraction = (d - lengths[previous]) / (lengths[next] - lengths[previous]);
      sum += engine::math::lerp(points[previous], points[next], fraction);
    }
    benchmark::DoNotOptimize(sum);
  }
}

void ClosestPoint(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    Vec3 sum(0.0f);
    for (const Vec3& p : f.worldPoints) sum += f.path.GetClosestPointOnPath(p);
    benchmark::DoNotOptimize(sum);
  }
}

void ClosestPoint_Baseline(benchmark::State& state) {
  const Fixture& f = fixture();
  std::vector<Vec3> world;
  // The points are brought into world space once, ahead of the timing, so the scan pays for no
  // transforms.
  for (int i = 0; i < f.path.NumPoints(); ++i) world.push_back(f.path.GetPoint(i));
  for (auto _ : state) {
    Vec3 sum(0.0f);
    for (const Vec3& p : f.worldPoints) {
      float best = std::numeric_limits<float>::max();
      size_t nearest = 0;
      for (size_t i = 0; i < world.size(); ++i) {
        const Vec3 offset = world[i] - p;
        // The squared distance orders the vertices just as the distance would and saves a square
        // root for each.
        const float d = engine::math::dot(offset, offset);
        // Being strict, the comparison keeps the earlier vertex on a tie.
        if (d < best) {
          best = d;
          nearest = i;
        }
      }
      sum += world[nearest];
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(Build)->Unit(benchmark::kMillisecond);
BENCHMARK(Build_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(PointAtDistance)->Unit(benchmark::kMillisecond);
BENCHMARK(PointAtDistance_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPoint_Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Each pair is a subject and its baseline, named exactly as the functions registered above.
  return bench::runWithRatios(argc, argv, {{"Build", "Build_Baseline"},
                                           {"PointAtDistance", "PointAtDistance_Baseline"},
                                           {"ClosestPoint", "ClosestPoint_Baseline"}});
}
