local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('階段を駆け上がると、展望台には誰の姿もな\nかった。');","KWA();","NAM('$OWNER');","NAR('焦げくさいにおいが、雨の中にまだ残ってい\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰も、いない……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！\u3000カルヴォルンさん！\u3000皆\nさん、どこですか！');","KWA();","NAM('$OWNER');","NAR('また稲光が走り、濡れた床を白く照らし出し\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰か……返事をしてください！');","KWA();","NAM('$OWNER');","NAR('よろめきながら、展望台の奥へ進んだ。');","KWA();","NAM('$OWNER');","NAR('手すりの下に、何かがぽつんと置いてある。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
