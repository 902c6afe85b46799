local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct08.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('気象予報士');","MES('大型の台風が、勢力を保ったまま速度を上げ\nて北上しています。');","KWA();","NAM('気象予報士');","MES('明日の夜には、この地方にもっとも近づく見\n込みです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日の夜……。');","KWA();","NAM('気象予報士');","MES('沿岸部を中心に、不要不急の外出はお控えく\nださい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よりによって、こんな時に)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嵐の夜に来た人たちが、また嵐の夜に……)');","KWA();","EEN('label6');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
