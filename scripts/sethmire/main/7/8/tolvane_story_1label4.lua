local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s103_t3_l.jpg","chara/qk_02ea_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なんて、届くわけねえか。');","KWA();","NAM('セスマイア');","MES('それでも言わせてくれ。$FIRSTNAME、俺は今で\nも、君が好きだ！');","KWA();","EEN('label5');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
