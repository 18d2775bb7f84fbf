#pragma once
// The reason a system call failed, in the words the learner reads.

#include <QString>

namespace yx {

// The reason for `error` (an errno value): "没有权限" for EACCES, "磁盘空间不足" for ENOSPC, …; an error
// without a Chinese name of its own is named by its number.
QString systemErrorText(int error);

}  // namespace yx
