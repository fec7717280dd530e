/*
 * Makes picture items without reading their files.
 */
#include "imagetools/MyImageObject.h"

MyImageObject MyImageObject::initWithImage_Path(const QString& path, const QString& name, const QString& identifier) {
    MyImageObject item;
    item.path_ = path;
    item.name_ = name;
    item.identifier_ = identifier;
    return item;
}

const tw::Picture& MyImageObject::image() const {
    // The first result is kept, even an invalid one; later file changes go unseen.
    if (!picture_)
        picture_ = tw::Picture::fromFile(path_);
    return *picture_;
}
