local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私の悲鳴は、たぶん家じゅうに響き渡ったと\n思う。');","KWA();","NAM('$OWNER');","NAR('布団を胸元まで引き上げて、私は枕元のカル\nヴォルンさんを睨んだ。');","KWA();","EEN('label2');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
