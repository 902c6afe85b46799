local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お湯に、全部……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です。タムリゼルさん、火傷はし\nてませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('材料なら、まだ残りが――');","KWA();","EEN('label8');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
