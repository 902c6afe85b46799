local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(顔が熱い……。きっと、ひどい顔をしてた\nんだ)');","KWA();","NAM('$OWNER');","NAR('私は布団を引き寄せて、顔を半分隠した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('原稿は、明け方のうちに送っておきました。\nゆうべの牛乳のおかげです。');","KWA();","EEN('label5');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
