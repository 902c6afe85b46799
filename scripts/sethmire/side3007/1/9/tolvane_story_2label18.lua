local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その情けない姿に、みんながどっと笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、本当に騒がしいお花見)');","KWA();","NAM('$OWNER');","NAR('でも、こんなにたくさん笑ったのは、いつ以\n来だろう。');","KWA();","NAM('$OWNER');","NAR('それはきっと、セスマイアさんのおかげだ。');","KWA();","NAM('$OWNER');","NAR('風が吹くたびに、にぎやかな声の上へ花びら\nが降りそそいだ。');","KWA();","EEN('label19');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
