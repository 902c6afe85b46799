local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よっしゃ！\u3000決まりだな！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('しーっ、声が大きいです！');","KWA();","EEN('label13');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
