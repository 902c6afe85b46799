local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('ジンターボ');","MES('ああ、それと。古い時代の話なら、郷土の資\n料も当たってみるといい。');","KWA();","NAM('$OWNER');","NAR('編集長の言葉に、胸の奥が小さく跳ねた。');","KWA();","NAM('$OWNER');","NAR('郷土の資料。四百年前の、この土地の記録。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかしたら、あの人のことも)');","KWA();","NAM('$OWNER');","NAR('その夜、私は家に帰るなり、パソコンを開い\nた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
