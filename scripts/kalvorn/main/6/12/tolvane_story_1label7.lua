local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('笑うでない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('初日から、企画を出すことになったんです。');","KWA();","NAM('カルヴォルン');","MES('ほう。面白い。');","KWA();","NAM('カルヴォルン');","MES('ならば、その話は道々聞こう。');","KWA();","EEN('label8');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
