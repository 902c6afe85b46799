local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('結局、私は五人分の朝ごはんを用意すること\nになった。');","KWA();","NAM('$OWNER');","NAR('焼き魚に卵焼き、お味噌汁とごはん。ありあ\nわせだけど、それなりに見える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、朝ごはんができましたよ。冷めない\nうちにどうぞ。');","KWA();","EEN('label2');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
