local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……おはようございます。……って、どうし\nてセスマイアさんが私の部屋に？');","KWA();","NAM('セスマイア');","MES('何回呼んでも起きねえからだよ。ほら、時計\nを見てみな。');","KWA();","NAM('$OWNER');","NAR('時計を見た$FIRSTNAMEちゃんの顔から、すうっ\nと血の気が引いていく。');","KWA();","NAM('セスマイア');","MES('(……今度こそ、目が覚めたらしい)');","KWA();","EEN('label21');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
