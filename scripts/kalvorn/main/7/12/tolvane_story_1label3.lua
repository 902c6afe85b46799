local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct79.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(初めて会った夜は、お風呂場で、いきなり\n貴様なんて呼ばれて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつの間にか、この人のいる毎日が当たり\n前になってた)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
