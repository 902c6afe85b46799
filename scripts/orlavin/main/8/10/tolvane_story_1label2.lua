local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('雷鳴の合間に、遠くで馬のいななきがかすか\nに響いた。');","KWA();","EEN('label3');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
