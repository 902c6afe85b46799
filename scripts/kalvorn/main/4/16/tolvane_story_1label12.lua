local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":["sound/qk_01_04_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('もし負けて帰ってきても、門は開けておいて\nやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('負けませんよ。……たぶん。');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
