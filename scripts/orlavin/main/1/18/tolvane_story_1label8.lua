local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君は優しいね。でも、この時代の僕は何者で\nもない。ただの居候だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何者でもないなんて、言わないでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城の言い伝えに出てくる四人の家臣。あれ\nは、皆さんのことなんです。');","KWA();","NAM('オルラヴィン');","MES('僕が？\u3000言い伝えに？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ……。これって、本人に話してよかった\nのかな)');","KWA();","EEN('label9');"] ]]
function story_1100010018()
	setupResource(a)
	startScript(b)
end
story_1100010018()
