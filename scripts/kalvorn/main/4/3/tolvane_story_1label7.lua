local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct37.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('コラムの最後に載せた写真には、すらりとし\nたモデルさんが写っている。');","KWA();","NAM('$OWNER');","NAR('藍色の地に、古い文様を白く染め抜いたワン\nピース。');","KWA();","NAM('$OWNER');","NAR('祖母の着物とそっくりの柄を、すっきりとし\nた今の形に仕立てた一着だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(初めてお店の前を通った時、思わず足が止\nまっちゃったんだよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(古いものが、こんなふうに新しくなれるな\nんて思わなかった)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
