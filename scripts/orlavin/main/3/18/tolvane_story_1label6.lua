local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f9c_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('お前が台所に立つなんて、珍しいこともある\nもんだな。');","KWA();","NAM('セスマイア');","MES('でもよ、$FIRSTNAMEの声、なんか変だったんだ\nよな。');","KWA();","NAM('タムリゼル');","MES('……変、ですか。');","KWA();","EEN('label7');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
