local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんが得意げに開いた手のひらに\nは、小さな花びらが一枚のっていた。');","KWA();","NAM('$OWNER');","NAR('形の崩れていない、きれいな花びらだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなに逃げられていたのに……)');","KWA();","EEN('label7');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
