local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('いつだったかテレビの広告を見て、私が何気\nなく口にした映画だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんな小さな一言を、覚えていてくれたな\nんて)');","KWA();","NAM('$OWNER');","NAR('胸の奥が、じんわりと満たされていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。本当に、すごく嬉し\nいです。');","KWA();","EEN('label6');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
