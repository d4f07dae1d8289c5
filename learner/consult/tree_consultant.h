// consult's decision: the case goes down the saved tree, asking for each
// attribute a test needs. An unknown value goes down every branch, shared
// as the training cases were; a distribution or a range goes down each
// branch it reaches, shared by its probability; a soft threshold (saved by
// c4.5 -p) shares values near the cut between both branches. Each leaf lends
// its classes the weight that arrives.
#pragma once

#include <string>
#include <vector>

#include "common/dataset.h"
#include "common/tree.h"
#include "dialogue/consultation.h"

namespace zemri::learner::consult {

// The share of a continuous answer low..high that goes down the "<=" branch
// of a threshold test with bounds lower <= cut <= upper.
float lowerBranchShare(float low, float high, float lower, float cut, float upper);

class TreeConsultant {
public:
    TreeConsultant(const Names& names, const TreeNode& tree, dialogue::Consultation& consultation)
        : names_(names), tree_(tree), consultation_(consultation) {}

    // Classifies the case, asking as needed, and prints the decision.
    void decide();

private:
    void classify(const TreeNode& node, float weight);

    const Names& names_;
    const TreeNode& tree_;
    dialogue::Consultation& consultation_;
    std::vector<float> sum_;  // weight lent to each class
    std::vector<float> low_;  // the part of it that is certain
};

}  // namespace zemri::learner::consult
