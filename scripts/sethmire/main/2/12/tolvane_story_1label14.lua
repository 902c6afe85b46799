local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('四人へのお土産だよ。何がいいか、ずいぶん\n迷っちゃった。');","KWA();","NAM('榊');","MES('お城の人たちって、甘いもの食べるのかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。特にセスマイアさんは、何でも\nおいしそうに食べますから。');","KWA();","NAM('榊');","MES('よかった。早く会ってみたいな。');","KWA();","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
