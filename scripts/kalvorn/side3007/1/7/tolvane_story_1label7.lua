local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('帰り道、また桜並木に差しかかった。');","KWA();","NAM('$OWNER');","NAR('けれどカルヴォルンさんは、川べりへの角を\n曲がらずに、並木の奥へ歩いていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、川べりはこっちですよ？');","KWA();","EEN('label8');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
