local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お願い？\u3000なんだよ、改まって。');","KWA();","NAM('セスマイア');","MES('君の頼みなら、なんだって聞くぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長のこと、元に戻してもらえませんか。\n辞めさせたのを、取り消してほしいんです。');","KWA();","EEN('label9');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
