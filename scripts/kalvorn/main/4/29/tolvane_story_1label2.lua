local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は、この目で見たままを言うておる。');","KWA();","NAM('$OWNER');","NAR('ガラスの向こうで、街の景色がゆっくりとせ\nり上がってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんって、いつもそうですね。');","KWA();","EEN('label3');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
