local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('嵐の中へ駆けていく背中を、私は最後まで目\nで追った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さようなら、タムリゼルさん)');","KWA();","NAM('$OWNER');","NAR('角を曲がったその姿は、雨の向こうに溶ける\nように見えなくなった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
