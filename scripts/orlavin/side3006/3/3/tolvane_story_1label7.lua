local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('おーい！\u3000二人とも、帰ってるのかー？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ……！');","KWA();","NAM('$OWNER');","NAR('階下から響いた大声に、私たちは慌てて体を\n離した。');","KWA();","EEN('label8');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
