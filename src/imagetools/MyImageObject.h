#pragma once
// An item of a picture browser: the picture at a path, titled with a name, told apart from
// the other items by its identifier. The picture is read when first asked for.
#include "platform/Picture.h"

#include <QString>
#include <optional>

class MyImageObject {
  public:
    static MyImageObject initWithImage_Path(const QString& path, const QString& name, const QString& identifier);

    QString imagePath() const { return path_; }
    QString imageTitle() const { return name_; }
    QString imageUID() const { return identifier_; }
    // The picture at the path; an invalid picture when it does not read.
    const tw::Picture& image() const;

    bool operator==(const MyImageObject& other) const { return identifier_ == other.identifier_; }

  private:
    QString path_, name_, identifier_;
    mutable std::optional<tw::Picture> picture_;
};
