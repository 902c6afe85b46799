local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('定時に会社を出て、家の門をくぐる頃には、\n空はすっかり暮れていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま……。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
