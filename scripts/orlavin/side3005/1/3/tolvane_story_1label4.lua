local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん。');","KWA();","NAM('$OWNER');","NAR('思いきって、顔を上げる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('チョコレートの作り方を、私に教えてもらえ\nませんか？');","KWA();","EEN('label5');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
