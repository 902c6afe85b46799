local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct52_2.jpg","chara/qk_direct52_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルン、さん……？');","KWA();","NAM('$OWNER');","NAR('従兄の置いていった服に身を包んで、そこに\n立っていたのは、紛れもなくあの人だった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
