local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('足音が、私の部屋のほうへ近づいてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。今の話、全部聞いてしまった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、あの人の顔を見たら、きっと泣いてし\nまう)');","KWA();","EEN('label15');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
