local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('椅子の上に置いたままの紙袋から、ラッピン\nグ用の箱がのぞいていた。');","KWA();","NAM('$OWNER');","NAR('箱の上には、赤いリボンものっている。');","KWA();","EEN('label3');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
