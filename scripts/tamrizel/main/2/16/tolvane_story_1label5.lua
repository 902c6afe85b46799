local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('窓の外の空が茜色に染まり、やがてゆっくり\nと夜の色に変わっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(日が暮れる前にって、約束したのに……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
