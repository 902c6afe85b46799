local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('当然だ。一家を興すと言うたであろう、\n$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('宴の招待状は、受け取ったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。榊さんから。');","KWA();","EEN('label13');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
