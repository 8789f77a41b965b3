/*
 * Maps system error numbers to short Chinese phrases that callers put inside their own messages.
 */
#include "platform/SystemErrorText.h"

#include <cerrno>

namespace tarnevo {

std::string SystemErrorText(int error) {
    switch (error) {
        case EACCES: return "没有权限";
        case EPERM: return "不允许这样操作";
        case EROFS: return "所在的磁盘或分区是只读的";
        case ENOSPC: return "磁盘已满";
        case EDQUOT: return "超出了磁盘配额";
        case ENAMETOOLONG: return "文件名或路径太长";
        case ENOENT: return "文件或文件夹不存在";
        case ENOTDIR: return "路径中有一段不是文件夹";
        case EISDIR: return "这是一个文件夹，不是文件";
        case ELOOP: return "符号链接太多或形成了环";
        case EEXIST: return "文件已存在";
        case EIO: return "读写磁盘时出错";
        case EFBIG: return "文件太大";
        // Both numbers mean that something is using the file, so they share one text.
        case EBUSY:
        case ETXTBSY: return "文件正被占用";
        case EMFILE:
        case ENFILE: return "同时打开的文件太多";
        case ENOMEM: return "内存不足";
        case EXDEV: return "不能跨磁盘移动文件";
        // Zero is no error number; it gets wording of its own for a failure that left no reason,
        // instead of being shown as number 0.
        case 0: return "未知的系统错误";
        default: return "系统错误（错误号 " + std::to_string(error) + "）";
    }
}

}  // namespace tarnevo
