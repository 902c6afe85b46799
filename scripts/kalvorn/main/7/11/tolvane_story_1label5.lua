local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct74.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('おかえりなさいませ、家主殿。');","KWA();","NAM('タムリゼル');","MES('今日の揺らぎは、帳面に書き留めておきまし\nたか。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
