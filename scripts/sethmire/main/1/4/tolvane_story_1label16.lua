local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、頼むよ。邪魔はしないからさ、今日だ\nけ一緒に連れてってくれ。');","KWA();","NAM('セスマイア');","MES('君がどんなところで働いてるのか、この目で\n見てみたいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな子犬みたいな目で見られても……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(職場に連れていくなんて、できるわけない\nのに)');","KWA();","EEN('NULL');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
