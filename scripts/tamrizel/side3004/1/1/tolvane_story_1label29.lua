local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どこの誰か、なんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなの、あなたが決めることじゃないの\nに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あなた以外の誰かなんて、考えたこと\nもない)');","KWA();","EEN('label30');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
