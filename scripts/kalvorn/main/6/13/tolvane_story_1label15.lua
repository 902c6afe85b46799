local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('愚かなことを申すな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(声が、震えてしまう)');","KWA();","NAM('カルヴォルン');","MES('忘れられるものなら、とうに忘れておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","EEN('label16');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
