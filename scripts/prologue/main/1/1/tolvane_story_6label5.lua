local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct13.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('稲光が差し込み、ほんの一瞬、その人の瞳を\n照らし出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの目……どこかで見たことがある……？)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
