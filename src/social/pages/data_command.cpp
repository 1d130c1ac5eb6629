#include "social/pages/data_command.h"

#include "engine/base/per_run.h"
#include "net/data_module/data_module.h"

namespace Trovi {

SNSDataLoader& SNSDataLoader::GetInstance() { return PerRun<SNSDataLoader>(); }

void SNSDataLoader::LoadData(DataCommand& dataCommand, Action failed) {
  Form form;
  for (const auto& [key, value] : dataCommand.a_param) form.Set(key, value);
  DataModule::GetInstance()->LoadData_new(
      dataCommand.dataAPI, std::move(form),
      {&dataCommand,
       [command = &dataCommand, failed](bool success, const Json& answer, const std::string&) {
         if (success) return command->Execute(answer);
         if (failed) failed();
       }},
      {.showLabel = true, .preventInteraction = true, .url = dataCommand.s_assignHostURL});
}

}  // namespace Trovi
