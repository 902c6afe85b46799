local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('居間のテーブルに箱を置いて、みんなの前で\nそっと蓋を開ける。');","KWA();","NAM('$OWNER');","NAR('その瞬間、息が止まった。');","KWA();","NAM('$OWNER');","NAR('並べたはずのチョコが、ひびだらけになって\n割れていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嘘……どうして……。');","KWA();","EEN('label2');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
