// Fisher's exact test on a 2x2 table, one-tailed: the probability of a table
// with the same margins whose top-left cell is at least `a`.
//
//                 in class   not in class
//   satisfies        a            b
//   fails            c            d
#pragma once

namespace zemri::learner::rules {

double fisherRightTail(long a, long b, long c, long d);

}  // namespace zemri::learner::rules
