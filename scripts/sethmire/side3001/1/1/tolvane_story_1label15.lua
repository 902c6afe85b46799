local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだ、まだ起きてたのか？\u3000なら、眠くな\nるまで俺の話し相手になってくれよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……え？\u3000今、寝てましたよね、私。');","KWA();","NAM('セスマイア');","MES('さあな。俺は今来たとこだから、知らねえ。');","KWA();","NAM('セスマイア');","MES('(……苦しいか、この言い訳)');","KWA();","EEN('label16');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
