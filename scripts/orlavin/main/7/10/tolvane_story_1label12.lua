local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝、台風は嘘のように去っていた。');","KWA();","NAM('$OWNER');","NAR('広すぎる居間には、朝の光だけが差し込んで\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おはようって言っても、もう誰も答えてく\nれないんだ)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
