local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('次の瞬間、セスマイアさんは私の両手を取っ\nて、ぶんぶんと振り回した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手が、ちぎれちゃう……！)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、やれやれというふうに、\nそっと湯のみを遠ざけた。');","KWA();","EEN('label10');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
