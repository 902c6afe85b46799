local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それにね、$FIRSTNAME。ここだと、誰に聞かれ\nるかわからないだろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰にって……居間にいる皆さんにですか？');","KWA();","NAM('オルラヴィン');","MES('うん。君の話は、まずは僕一人でじっくり聞\nいておきたいんだ。');","KWA();","EEN('label9');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
