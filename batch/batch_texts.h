// The translation context of every text the batch layer says to the user.
#pragma once

#include <QCoreApplication>

namespace velkaro {

class Batch {
  Q_DECLARE_TR_FUNCTIONS(velkaro::Batch)
};

}  // namespace velkaro
