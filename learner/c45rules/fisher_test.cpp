#include "fisher_test.h"

#include <cmath>

namespace zemri::learner::rules {

namespace {
double logChoose(long n, long k) {
  return std::lgamma(static_cast<double>(n) + 1) - std::lgamma(static_cast<double>(k) + 1) -
         std::lgamma(static_cast<double>(n - k) + 1);
}
}  // namespace

double fisherRightTail(long a, long b, long c, long d) {
  const long row = a + b;   // cases that satisfy the condition
  const long col = a + c;   // cases in the class
  const long n = a + b + c + d;
  const long top = row < col ? row : col;
  const double all = logChoose(n, row);
  double p = 0;
  for (long x = a; x <= top; ++x) {
    if (row - x > n - col) continue;
    p += std::exp(logChoose(col, x) + logChoose(n - col, row - x) - all);
  }
  return p > 1 ? 1 : p;
}

}  // namespace zemri::learner::rules
