local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('ねえ、明日は「ほわいとでー」という日なん\nだろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よく知っていますね。バレンタインのお返し\nをする日なんです。');","KWA();","EEN('label4');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
