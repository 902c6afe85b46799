local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_sup.png","chara/qk_02_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(耳元で名前を呼ばれて、顔が熱くなる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、みんなの視線も気にならない)');","KWA();","NAM('セスマイア');","MES('来年も、再来年も、こうやって贈りっこしよ\nうな。');","KWA();","EEN('label11');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
