local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":["sound/qk_02_04_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('礼を言うのは、俺のほうだよ。');","KWA();","NAM('セスマイア');","MES('慣れねえ字を書いてるあいだ、ずっと君の顔\nが浮かんでた。それで俺も元気が出たんだ。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
