local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct29.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は、ファッション誌を作りたかったん\nだけどな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(流行りの服やメイクの特集で、誌面がきら\nきらしてて……ずっと憧れてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それが異動先は歴史雑誌。おまけに、いき\nなり不人気コラムの担当なんて)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
