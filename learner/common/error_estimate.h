// Pessimistic error estimate of C4.5's pruning: the upper limit of the
// binomial error rate at a certainty factor CF, in single precision, with
// the classic program's normal-deviate table and interpolations.
#pragma once

namespace zemri::learner {

class ErrorEstimate {
public:
    // `cf` is a fraction in (0, 1]: the default -c 25 is 0.25f.
    explicit ErrorEstimate(float cf);

    // Errors to add to `e` observed errors among `n` cases: n * U - e, where
    // U is the upper limit of the error rate (0 errors: U = 1 - CF^(1/n)).
    float extraErrors(float n, float e) const;
    // The upper limit U itself (0 for n = 0).
    float upperLimit(float n, float e) const;

    float cf() const { return cf_; }

private:
    float cf_;
    float coeff_;  // squared normal deviate for cf_
};

}  // namespace zemri::learner
