local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('灯りを消して、一人で布団に潜り込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(自分で断ったのに、少しだけ寂しい)');","KWA();","NAM('$OWNER');","NAR('枕から、ほのかに花のような香りがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの香り……あの雨の夜の)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日も頑張ろう。今度こそ、企画を通すん\nだ)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
