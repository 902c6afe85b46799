local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('月明かりの住宅街を、馬の蹄の音がかつかつ\nと響いていく。');","KWA();","EEN('label7');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
