#include "shell/picture_show.h"

#include <cmath>

namespace shell {

const std::string& CreditLine() {
  static const std::string line = "Korvi \u3000\u3000by 木村健一 ";
  return line;
}

void PacedByTime::Begin() {
  start_ = time_.Now();
  nextFramePlanned_ = kFrameSeconds;
  lastFrameAt_ = 0;
}

void PacedByTime::Reach(double plannedSeconds) {
  // Most steps fall between two frames: nothing to do, not even reading the clock.
  if (plannedSeconds < nextFramePlanned_) return;
  nextFramePlanned_ = plannedSeconds + kFrameSeconds;
  const double elapsed = time_.Now() - start_;
  if (elapsed < plannedSeconds) {
    time_.WaitUntil(start_ + plannedSeconds);  // paints while it waits
  } else if (elapsed - lastFrameAt_ >= kBehindFrameSeconds) {
    time_.ShowFrame();
  } else {
    return;
  }
  lastFrameAt_ = time_.Now() - start_;
}

namespace {

// The planned time of the end of step `done` of `count` steps of a phase that starts at `from`
// and lasts `length` seconds.
double Planned(double from, double length, int done, int count) {
  return from + length * done / count;
}

}  // namespace

void RunPictureShow(ShowCanvas& canvas, ShowPacer& pacer) {
  using Plan = ShowPlan;
  pacer.Begin();

  // 1. The aeroplane to the top-left.
  canvas.MovePicture(ShowPicture::Aeroplane, 0, 1000);

  // 2. The aeroplane flies down to the right while the shuttle climbs. The inner loop repeats
  // the same move 601 times (its body uses i, not j): only the show's pace, which pacing now
  // gives, came from it.
  std::int16_t i = 0;
  for (i = 0; i <= 900; ++i) {
    canvas.MovePicture(ShowPicture::Aeroplane, 10 * i, 1000 + 10 * i);
    canvas.MovePicture(ShowPicture::Shuttle, 3000, 8000);
    for (std::int16_t j = 0; j <= 600; ++j) {
      canvas.MovePicture(ShowPicture::Shuttle, 3000, 8000 - 10 * i);
    }
    pacer.Reach(Planned(0, Plan::kFlight, i + 1, 901));
  }
  // i ends at 901.

  // 3. The cars drive in from the left edge.
  double from = Plan::kFlight;
  canvas.MovePicture(ShowPicture::Cars, 0, 5000);
  for (std::int16_t k = 0; k <= 6700; ++k) {
    canvas.MovePicture(ShowPicture::Cars, k, 5000);
    pacer.Reach(Planned(from, Plan::kCarsIn, k + 1, 6701));
  }

  // 4. The sign: 8000 − i with i still 901 puts it at 7099 for the whole loop, just beyond the
  // front of the cars.
  from += Plan::kCarsIn;
  canvas.MovePicture(ShowPicture::Sign, 8000, 5000);
  for (std::int16_t m = 0; m <= 8000; ++m) {
    canvas.MovePicture(ShowPicture::Sign, 8000 - i, 5000);
    pacer.Reach(Planned(from, Plan::kAtTheSign, m + 1, 8001));
  }

  // 5. The cars back out over the left edge, to −1300.
  from += Plan::kAtTheSign;
  canvas.MovePicture(ShowPicture::Cars, 6700, 5000);
  for (std::int16_t k = 0; k <= 8000; ++k) {
    canvas.MovePicture(ShowPicture::Cars, 6700 - k, 5000);
    pacer.Reach(Planned(from, Plan::kCarsOut, k + 1, 8001));
  }

  // 6. The sign to the right edge.
  canvas.MovePicture(ShowPicture::Sign, 9000, 5000);

  // 7. Seven passes of dots, one colour each, every pass 150 units right of the one before:
  // for each size r the dots lie on an ellipse from its left end (offset + 1000, 2000), with
  // half-axes 1.25 r across and 0.5 r down, run anticlockwise on the screen. t takes the 63
  // values 0 to 3.1 (accumulated in double precision, so the last one falls just short of the
  // start).
  from += Plan::kCarsOut;
  constexpr int kDots = 7 * 15 * 63;
  int drawn = 0;
  std::int16_t offset = 0;
  canvas.ClearSurface();
  for (std::int16_t c = 9; c <= 15; ++c) {
    for (std::int16_t r = 200; r <= 1600; r = static_cast<std::int16_t>(r + 100)) {
      for (double t = 0; t <= 3.14; t += 0.05) {
        const double s = std::sin(t) * std::sin(t);
        const double q = std::sin(t) * std::cos(t);
        canvas.DrawDot(static_cast<float>(offset + 1000 + 2.5 * r * s),
                       static_cast<float>(2000 + r * q), c);
        pacer.Reach(Planned(from, Plan::kDots, ++drawn, kDots));
      }
    }
    offset = static_cast<std::int16_t>(offset + 150);
  }
  from += Plan::kDots;
  pacer.Reach(from + Plan::kFinishedDots);

  // 8. The wipe; 9. the credit line.
  canvas.ClearSurface();
  canvas.WriteText(kCreditLeft, kCreditTop, CreditLine());
  pacer.Reach(Plan::kTotal);
}

}  // namespace shell
