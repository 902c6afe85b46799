local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん！\u3000起きてるか！？');","KWA();","NAM('$OWNER');","NAR('勢いよく扉を開けたのは、やっぱりセスマイ\nアさんだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん！？');","KWA();","NAM('セスマイア');","MES('さっきの箱の話、聞いたか？\u3000明日は、ほわ\nいとでーってやつなんだろ！');","KWA();","EEN('label4');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
