local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":["sound/qk_02_3130_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('……だから、気にすんな。');","KWA();","NAM('セスマイア');","MES('いや、気にするなってのも、おかしな話だけ\nどよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ……戦場で、こんな事故が起きるんで\nすか？');","KWA();","STO('0');","EEN('label20');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
