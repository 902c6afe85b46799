local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人が、置いていったもの……)');","KWA();","NAM('$OWNER');","NAR('枕元へ手を伸ばすと、指先に小さな布の袋が\n触れた。');","KWA();","NAM('$OWNER');","NAR('手に取ったお守り袋には、あの人の温もりが\nまだ残っていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
