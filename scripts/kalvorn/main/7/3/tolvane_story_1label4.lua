local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりを落としたロビーには、嵐の音だけが\n遠く響いていた。');","KWA();","NAM('$OWNER');","NAR('エレベーターの前に、カルヴォルンさんの背\n中が見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いた……！)');","KWA();","EEN('label5');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
