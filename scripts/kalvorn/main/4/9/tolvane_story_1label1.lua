local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(待って。そういえば、昨日の夜にも……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(書きかけのファイルを開いた時、見出しが\n一瞬違って見えた気がした)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝不足のせいだと思って、そのまま気にも\n留めなかったけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、あの時から、もう……)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
