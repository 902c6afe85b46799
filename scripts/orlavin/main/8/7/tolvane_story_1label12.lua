local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私は、自分の部屋の戸に背中を預けて、ずる\nずると座り込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(連れていきたい、って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人が、本当はそう思ってくれていたな\nんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私は、どうしたいの)');","KWA();","NAM('$OWNER');","NAR('戸の向こうでは、低い話し声がまだ続いてい\nた。');","KWA();","EEN('NULL');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
