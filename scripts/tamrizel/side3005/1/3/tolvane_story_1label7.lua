local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('盆を手に戸口へ向かいかけて、私はふと足を\n止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、もう少しここにいたいな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(静かで、紙の匂いがして、落ち着く部屋)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんが頁をめくる音も、好きだ\nな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……。');","KWA();","EEN('label8');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
