local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、顔が赤いよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、絶対わざと言ってる)');","KWA();","NAM('オルラヴィン');","MES('これ以上、邪魔をしちゃ悪いね。');","KWA();","EEN('label12');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
