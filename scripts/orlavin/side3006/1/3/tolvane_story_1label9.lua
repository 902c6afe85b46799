local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('原稿を読むオルラヴィンさんの横顔を、私は\nそっと盗み見る。');","KWA();","NAM('$OWNER');","NAR('真剣な眼差しに、胸がとくんと鳴った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('変なところ、ありませんか？');","KWA();","EEN('label10');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
