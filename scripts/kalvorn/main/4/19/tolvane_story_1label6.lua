local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('電車が速度を落として、会社の最寄り駅の名\n前がアナウンスされた。');","KWA();","EEN('label7');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
