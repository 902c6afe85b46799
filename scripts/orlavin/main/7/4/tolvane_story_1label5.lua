local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そう言い残して、オルラヴィンさんは静かに\n戸を閉めていった。');","KWA();","NAM('$OWNER');","NAR('窓の外は灰色に沈み、雨粒がガラスを叩いて\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日が、嵐の日)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜、あの人は……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
