local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うめえ！\u3000$FIRSTNAMEちゃん、これ、すげえう\nまいぞ！');","KWA();","NAM('セスマイア');","MES('ありがとな、$FIRSTNAMEちゃん。俺、今日のこ\nと、一生忘れねえ。');","KWA();","EEN('label9');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
