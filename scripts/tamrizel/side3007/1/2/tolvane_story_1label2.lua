local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('鳴りつづける音に手を伸ばしかけたまま、私\nはまた、うとうとしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの夢、タムリゼルさんが、私の名前\nを……)');","KWA();","EEN('label3');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
