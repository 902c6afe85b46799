local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('塔の足元では、雨に濡れた馬が、荒い息を吐\nいていた。');","KWA();","EEN('label11');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
