local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('撮影が押して、家にたどり着いたのは、もう\n日が暮れてからだった。');","KWA();","NAM('$OWNER');","NAR('風はますます強くなり、庭の木が大きく揺れ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家の明かりが、ひとつもついてない……)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
