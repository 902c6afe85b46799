local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……朝。私、ちゃんと眠れたんだ)');","KWA();","NAM('$OWNER');","NAR('目覚ましより先に目が覚めたのなんて、いつ\n以来だろう。');","KWA();","NAM('$OWNER');","NAR('私は布団から抜け出すと、真っ先にパソコン\nを開いた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
