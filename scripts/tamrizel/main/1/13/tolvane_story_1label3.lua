local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct98.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('……この赤い形は、何を表しているのです？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ハートです。心とか、好きって気持ちを表す\n印なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、別に深い意味はないですよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の時代では、よくある飾りなので……。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
