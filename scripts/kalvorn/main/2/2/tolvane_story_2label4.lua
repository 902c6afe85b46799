local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、座って座って。今日は俺たちが君をも\nてなす番だ。');","KWA();","NAM('$OWNER');","NAR('食卓には、少し焦げた卵焼きと、具の大きす\nぎるお味噌汁が並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……いただきます。');","KWA();","EEN('label5');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
