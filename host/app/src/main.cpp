/*
 * Passes the configuration to start, which ends the process itself.
 */
#include "app/app_config.h"
#include "app/start.h"

int main() {
  vintrel::start(vintrel::app_config());
}
