local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、目が本気だ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、こんなに楽しそうなセスマイアさん\nを見てると、止めるのがかわいそう)');","KWA();","EEN('label7');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
