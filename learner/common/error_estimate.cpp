/*
 * Turns a certainty factor into a squared normal deviate once, in the constructor, and uses it to
 * add pessimistic errors to an observed count. extraErrors picks its formula by the size of e, and
 * upperLimit divides the corrected count by n to get a rate.
 */
#include "common/error_estimate.h"

#include <cmath>

namespace zemri::learner {

namespace {
const float kConfidence[] = {0, 0.001f, 0.005f, 0.01f, 0.05f, 0.10f, 0.20f, 0.40f, 1.00f};
const float kDeviate[] = {4.0f, 3.09f, 2.58f, 2.33f, 1.65f, 1.28f, 0.84f, 0.25f, 0.00f};
constexpr int kLast = 8;
}  // namespace

ErrorEstimate::ErrorEstimate(float cf) : cf_(cf) {
    int i = 0;
    while (i < kLast && cf_ > kConfidence[i]) ++i;
    if (i == 0) i = 1;
    // Linear interpolation between neighbouring table entries: for cf 0.25, i is 7 and the deviate
    // is 0.84 - 0.59 * 0.05 / 0.20 = 0.6925, which squares to about 0.48.
    coeff_ = kDeviate[i - 1] + (kDeviate[i] - kDeviate[i - 1]) * (cf_ - kConfidence[i - 1]) /
                                   (kConfidence[i] - kConfidence[i - 1]);
    coeff_ = coeff_ * coeff_;
}

float ErrorEstimate::extraErrors(float n, float e) const {
    if (e < 1E-6) {
        if (n <= 0) return 0;
        return static_cast<float>(n * (1 - std::exp(std::log(static_cast<double>(cf_)) / n)));
    }
    if (e < 0.9999) {
        float val0 = static_cast<float>(n * (1 - std::exp(std::log(static_cast<double>(cf_)) / n)));
        // Interpolates between the results for 0 and 1 errors. The inner call passes 1, which
        // skips this branch, so the recursion goes one level deep.
        return val0 + e * (extraErrors(n, 1.0f) - val0);
    }
    if (e + 0.5 >= n) return static_cast<float>(0.67 * (n - e));
    float pr =
        static_cast<float>((e + 0.5 + coeff_ / 2 +
                            std::sqrt(coeff_ * ((e + 0.5) * (1 - (e + 0.5) / n) + coeff_ / 4))) /
                           (n + coeff_));
    return n * pr - e;
}

float ErrorEstimate::upperLimit(float n, float e) const {
    if (n <= 0) return 0;
    return (e + extraErrors(n, e)) / n;
}

}  // namespace zemri::learner
