#include "gui/startup/viewsloader.h"

#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace viewsloader {

namespace {

using TMakeViews = TResultViews* (*)(const TResultViewsHost* Host);

TMakeViews Load(const QString& Folder) {
  QLibrary module(QDir(Folder).filePath(QStringLiteral(VARNESK_VIEWS_MODULE)));
  const auto make = reinterpret_cast<TMakeViews>(module.resolve("VarneskMakeResultViews"));
  if (!make) {
    throw std::runtime_error("The result panes cannot be shown: " + module.errorString().toStdString());
  }
  return make;
}

}  // namespace

TResultViewsMaker Maker(const QString& Folder) {
  return [Folder](const TResultViewsHost& Host) { return std::unique_ptr<TResultViews>(Load(Folder)(&Host)); };
}

}  // namespace viewsloader
