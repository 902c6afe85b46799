local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('城にいた頃の癖で、夜の見回りに家の中をひ\nと回りしてきたところだった。');","KWA();","NAM('セスマイア');","MES('(ん？\u3000まだ明かりがついてる部屋があるな)');","KWA();","NAM('$OWNER');","NAR('廊下の突き当たり、$FIRSTNAMEちゃんの部屋の\n扉の下から、細く光が漏れてた。');","KWA();","EEN('label4');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
