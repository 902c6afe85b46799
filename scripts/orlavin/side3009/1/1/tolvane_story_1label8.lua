local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、僕の部屋に運んでもいいかい？\u3000\n畳の上で、少し冷ましてから仕舞おう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、お願いします。');","KWA();","NAM('オルラヴィン');","MES('君は、残りの一枚だけ持っておいで。');","KWA();","EEN('label9');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
