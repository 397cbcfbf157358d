#!/usr/bin/env bash
# The README's Neovim configuration, taken from the README itself, as a
# user's init.lua with vexmor on PATH: opening a profile starts the server,
# and check's findings on the unsaved text arrive as diagnostics.
#   neovim_readme_config.sh VEXMOR README PROFILE
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/nvim"
ln -s "$(realpath "$1")" "$work/bin/vexmor"
# The first lua block after the line that names init.lua.
"$(dirname "$0")/readme_block.sh" "$2" .config/nvim/init.lua lua Neovim "$work/nvim/init.lua"
cp "$3" "$work/profile.ini"
cat > "$work/expect.lua" <<'LUA'
local buf = vim.api.nvim_get_current_buf()
local function codes()
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do found[#found + 1] = d.code .. "@" .. d.lnum end
  table.sort(found)
  return found
end
local arrived = vim.wait(60000, function()
  return vim.tbl_contains(codes(), "unknown-key@10") and vim.tbl_contains(codes(), "missing-office-section@3")
end, 20)
local clients = vim.lsp.buf_get_clients(buf)
local names = {}
for _, client in pairs(clients) do names[#names + 1] = client.name end
if not arrived or not vim.tbl_contains(names, "vexmor") then
  io.stderr:write("README config: clients " .. vim.inspect(names) .. ", diagnostics " .. vim.inspect(codes()) .. "\n")
  vim.cmd("cquit 1")
end
io.stderr:write("README config: " .. #codes() .. " diagnostics from vexmor\n")
vim.lsp.stop_client(vim.lsp.get_active_clients())
vim.cmd("qall!")
LUA
cd "$work"
PATH=$work/bin:$PATH HOME=$work XDG_STATE_HOME=$work XDG_DATA_HOME=$work \
  timeout 180 nvim --headless -u "$work/nvim/init.lua" -i NONE -c "luafile $work/expect.lua" profile.ini </dev/null
