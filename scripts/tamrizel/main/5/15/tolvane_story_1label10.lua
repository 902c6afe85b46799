local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は何も言えないまま、足元の水たまりを見\nつめて歩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞き返したら、その答えを聞くことになる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それが、怖い)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんも、それきり何も言わなかっ\nた。');","KWA();","NAM('$OWNER');","NAR('傘を打つ雨の音が、急に大きくなって、二人\nの間の沈黙を埋めていった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
