local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03aa_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('本当は、ずっと引き返したかった。君に、き\nちんと言いたくて。');","KWA();","NAM('$OWNER');","NAR('雨粒が、長いまつげからこぼれ落ちる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞かせて。今度は、寝たふりなんてしない\nから)');","KWA();","NAM('$OWNER');","NAR('顔を上げて、その目を見つめ返した。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEさん。聞いてくれるかな。');","KWA();","NAM('$OWNER');","NAR('嵐の音が、ふっと遠のいた気がした。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
