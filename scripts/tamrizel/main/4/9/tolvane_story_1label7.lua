local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('祝いだ。我らが、この世で初めて己の手で稼\nいだ日のな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('稼いだ……？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、誇らしげに胸を反らし\nた。');","KWA();","EEN('label8');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
