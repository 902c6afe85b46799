local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気がつくと、私は傘も持たずに外へ飛び出し\nていた。');","KWA();","NAM('$OWNER');","NAR('けれど通りにはもう誰の姿もなく、激しい雨\nが路面を叩くばかりだった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
