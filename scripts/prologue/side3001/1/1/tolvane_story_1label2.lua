local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkeve1000_pro1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('眠れない夜、そっと扉を叩く音がする。');","KWA();","NAM('$OWNER');","NAR('灯りを落とした部屋で、二人だけの時間。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
