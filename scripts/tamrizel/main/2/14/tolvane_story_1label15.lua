local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('わかった、信じるよ。で、何を悩んでるの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('早く帰るって約束したのに、今夜は原稿で徹\n夜になりそうで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おまけに、その人から調べものまで頼まれて\nいるんです。');","KWA();","EEN('label16');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
