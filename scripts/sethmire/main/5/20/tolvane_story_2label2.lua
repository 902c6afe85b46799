local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s119_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(この道が、どこまでも続けばいいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人と一緒なら、どんな明日が来ても怖\nくない。……きっと)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
