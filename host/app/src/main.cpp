#include "app/run.h"

int main() {
  vintrel::run();
}
