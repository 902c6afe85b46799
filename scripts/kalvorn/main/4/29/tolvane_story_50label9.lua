local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f2_up.png"],"sounds":["sound/qk_01_04_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('これから先、お前が泣く時は、必ず俺がそば\nにおる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それ、約束ですか？');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
