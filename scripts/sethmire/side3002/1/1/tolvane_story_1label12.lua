local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(言ったな)');","KWA();","NAM('$OWNER');","NAR('本気で$FIRSTNAMEちゃんを布団ごと抱えてやろ\nうかと思ったが、それはやめておいた。');","KWA();","NAM('セスマイア');","MES('(起きたとき、口をきいてもらえなくなっち\nまう)');","KWA();","EEN('label13');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
