/*
 * Turns an errno value into a short Chinese reason for the learner, giving related errors one
 * shared text.
 */
#include "core/SystemError.h"

#include <cerrno>

#include "core/LearnerMessages.h"

namespace yx {

QString systemErrorText(int error) {
    switch (error) {
        // EACCES and EPERM share one text, as do EMFILE/ENFILE and ENXIO/ENODEV below, so the
        // learner sees one reason for each pair.
        case EACCES:
        case EPERM:
            return QStringLiteral("没有权限");
        case ENOSPC:
            return QStringLiteral("磁盘空间不足");
        case EDQUOT:
            return QStringLiteral("超出磁盘配额");
        case EROFS:
            return QStringLiteral("文件系统是只读的");
        case EIO:
            return QStringLiteral("输入/输出错误");
        case ENOENT:
            return QStringLiteral("文件或文件夹不存在");
        case ENOTDIR:
            return QStringLiteral("路径中有一项不是文件夹");
        case EISDIR:
            return QStringLiteral("这是一个文件夹");
        case EEXIST:
            return QStringLiteral("文件已存在");
        case ENAMETOOLONG:
            return QStringLiteral("文件名太长");
        case EFBIG:
            return QStringLiteral("文件太大");
        case ELOOP:
            return QStringLiteral("符号链接层数太多");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("打开的文件太多");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("不是普通文件");
        default:
            // Any other value, 0 included, goes to learnerMessages::unknownSystemError, which
            // receives the number itself.
            return learnerMessages::unknownSystemError(error);
    }
}

}  // namespace yx
