// The print command.
#include "platform/qt/sheet_printer.h"
#include "ui/main/form1.h"

namespace velkaro {

void Form1::pout_Click() {}

}  // namespace velkaro
