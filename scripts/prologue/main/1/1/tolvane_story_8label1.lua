local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('？？？');","MES('それで。ここには貴様一人か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですけど……。');","KWA();","NAM('？？？');","MES('家の者は。護衛の兵は。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
