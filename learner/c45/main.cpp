#include <cstdio>
int main() {
  std::puts("ERROR: the Zemri+ c4.5 tree learner is still being written");
  return 1;
}
