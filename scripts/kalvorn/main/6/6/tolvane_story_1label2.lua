local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct63.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('四百年前の天守に落ちた雷が石で、この屋敷\nは波の打ち寄せる岸です。');","KWA();","NAM('タムリゼル');","MES('寄せる波は、返すたびに大きくなり、間合い\nは短くなっていきます。');","KWA();","EEN('label3');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
