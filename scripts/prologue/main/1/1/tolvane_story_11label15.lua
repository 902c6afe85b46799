local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……何の騒ぎだ。');","KWA();","NAM('$OWNER');","NAR('振り向くと、外を見回っていたカルヴォルン\nさんが、居間の入り口に立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、おかえりなさい。');","KWA();","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
