local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct63.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('そして揺らぎは、ひとたび呑んだ者を、もう\n一度だけ呼ぶ。');","KWA();","NAM('タムリゼル');","MES('再び嵐の夜が来て、家が揺らいだ時。その時\nこそが、帰る時です。');","KWA();","EEN('label8');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
