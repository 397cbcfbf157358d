-- vexmor lsp in Neovim 0.7 (vim.lsp.start_client and buf_attach_client): open
-- the profile, wait for its diagnostics, ask hover, completion and
-- definition, apply a quick fix and see its finding go. Exits 1 on the first
-- failure, 0 when all held.
local tool = os.getenv("VEXMOR_TOOL")
local profile = os.getenv("VEXMOR_PROFILE")

local function finish(status, message)
  io.stderr:write("neovim client: " .. message .. "\n")
  vim.cmd((status == 0 and "qall!" or "cquit " .. status))
end

local function expect(condition, what)
  if not condition then
    finish(1, "failed: " .. what)
    error(what)
  end
end

local ok, problem = pcall(function()
  vim.cmd("edit " .. vim.fn.fnameescape(profile))
  local buf = vim.api.nvim_get_current_buf()
  local uri = vim.uri_from_bufnr(buf)
  local id = vim.lsp.start_client({ name = "vexmor", cmd = { tool, "lsp", "--stdio" },
                                    root_dir = vim.fn.fnamemodify(profile, ":h"),
                                    flags = { debounce_text_changes = 0 } })
  expect(id ~= nil, "the client starts")
  vim.lsp.buf_attach_client(buf, id)
  local client = vim.lsp.get_client_by_id(id)

  local function codes()
    local found = {}
    for _, d in ipairs(vim.diagnostic.get(buf)) do found[d.code .. "@" .. d.lnum .. ":" .. d.col] = true end
    return found
  end
  expect(vim.wait(60000, function() return codes()["unknown-country-entry@8:32"] end, 20),
         "diagnostics arrive: " .. vim.inspect(codes()))
  expect(codes()["missing-office-section@3:0"] and codes()["unknown-key@10:0"], "check's findings")

  local function ask(method, line, character, extra)
    local params = { textDocument = { uri = uri }, position = { line = line, character = character } }
    for k, v in pairs(extra or {}) do params[k] = v end
    local answer = client.request_sync(method, params, 30000, buf)
    expect(answer ~= nil and answer.err == nil, method .. " answers: " .. vim.inspect(answer))
    return answer.result
  end

  local hover = ask("textDocument/hover", 1, 2)
  expect(hover.contents.value:find("Example GmbH", 1, true), "hover on an office: " .. hover.contents.value)
  expect(hover.contents.value:find("Germany (1080)", 1, true), "hover names its country")

  local definition = ask("textDocument/definition", 2, 1)
  expect(definition.range.start.line == 12, "definition of London: its section, line 12")

  -- A country by its name, in a list typed in.
  vim.api.nvim_buf_set_lines(buf, 11, 11, true, { "RegistrationForeignCountries=Germ" })
  local completion = ask("textDocument/completion", 11, 33)
  local items = completion.items or completion
  expect(#items == 1 and items[1].label == "1080" and items[1].detail == "Germany",
         "completion of Germ: " .. vim.inspect(items))
  vim.api.nvim_buf_set_lines(buf, 11, 12, true, {})

  -- The quick fix for 01014: fixes come with the diagnostics of the text.
  local actions
  expect(vim.wait(60000, function()
    actions = client.request_sync("textDocument/codeAction", {
      textDocument = { uri = uri }, range = { start = { line = 8, character = 0 }, ["end"] = { line = 8, character = 0 } },
      context = { diagnostics = {} } }, 30000, buf).result
    return actions ~= nil and #actions > 0
  end, 50), "quick fixes for the edited text")
  local fix
  for _, action in ipairs(actions) do
    if action.title:sub(1, 20) == "Write 1014 for 01014" then fix = action end
  end
  expect(fix ~= nil, "the fix of 01014: " .. vim.inspect(actions))
  -- It gives Austria a number: not preferred, and its title says so.
  expect(fix.title == "Write 1014 for 01014 (changes Austria's Registration phone: (none) \u{2192} 030 5550 181)"
         and fix.isPreferred == false, "the fix of 01014 says what it changes: " .. vim.inspect(fix))
  vim.lsp.util.apply_workspace_edit(fix.edit, client.offset_encoding)
  expect(vim.api.nvim_buf_get_lines(buf, 8, 9, true)[1] == "RegistrationLocalCountries=1080|1014", "the fix applied")
  expect(vim.wait(60000, function()
    local c = codes()
    return not c["unknown-country-entry@8:32"] and c["unknown-key@10:0"]
  end, 20), "the mended finding goes, the others stay: " .. vim.inspect(codes()))

  client.stop()
  vim.wait(10000, function() return client.is_stopped() end, 20)
end)
if ok then
  finish(0, "the session passed")
else
  finish(1, tostring(problem))
end
