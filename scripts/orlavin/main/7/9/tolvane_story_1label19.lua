local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは静かに立ち上がり、振り\n返らずに部屋を出ていった。');","KWA();","NAM('$OWNER');","NAR('戸の閉まる音が、やけに大きく響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないで、とは口にしなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言えば、あの人はきっと困ったように笑う)');","KWA();","NAM('$OWNER');","NAR('遠ざかっていく足音が、激しい雨の音に溶け\nていく。');","KWA();","NAM('$OWNER');","NAR('手の中には、小さなお守り袋だけが残ってい\nた。');","KWA();","EEN('NULL');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
