local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、図書館で困らないといいん\nですけど。');","KWA();","NAM('$OWNER');","NAR('図書館へ向かうタムリゼルさんを見送って、\n私は榊さんと出社した。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
